<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>FiveShuLink</name>
    <message>
        <source>среди пяти шу-точек:</source>
        <translation>among the five shu points:</translation>
    </message>
</context>
<context>
    <name>OutlookGroup</name>
    <message>
        <source> Затем будут открыты: </source>
        <translation> Then open: </translation>
    </message>
    <message>
        <source>Проходит: %1</source>
        <translation>Passing: %1</translation>
    </message>
    <message>
        <source>%1, проходит: %2</source>
        <translation>%1, passing: %2</translation>
    </message>
</context>
<context>
    <name>SignsGroups</name>
    <message>
        <source> ДЕНЬ: </source>
        <translation> DAY: </translation>
    </message>
    <message>
        <source> ЧАС: </source>
        <translation> HOUR: </translation>
    </message>
    <message>
        <source>Небесный ствол:</source>
        <translation>Heavenly stem:</translation>
    </message>
    <message>
        <source>Земная ветвь:</source>
        <translation>Earthly branch:</translation>
    </message>
</context>
<context>
    <name>korvel::DescriptionBox</name>
    <message>
        <source>Описание точки</source>
        <translation>Description of the point</translation>
    </message>
</context>
<context>
    <name>korvel::DocumentView</name>
    <message>
        <source>Закладка %1 не найдена в тексте</source>
        <translation>Bookmark %1 not found in the text</translation>
    </message>
</context>
<context>
    <name>korvel::MethodWindow</name>
    <message>
        <source>Об этом методе</source>
        <translation>&amp;About this method</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>&amp;Back</translation>
    </message>
</context>
<context>
    <name>korvel::PictureNames</name>
    <message>
        <source>%1, расположение</source>
        <translation>%1, location</translation>
    </message>
</context>
<context>
    <name>korvel::PointLink</name>
    <message>
        <source>Открыть карточку точки</source>
        <translation>Open the point&apos;s card</translation>
    </message>
    <message>
        <source>ссылка: открывает карточку точки</source>
        <translation>link: opens the point&apos;s card</translation>
    </message>
</context>
</TS>
