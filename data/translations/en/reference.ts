<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>korvel::EightVesselsTable</name>
    <message>
        <source>желудок, сердце, грудь</source>
        <translation>stomach, heart, chest</translation>
    </message>
    <message>
        <source>плечи, шея, щеки, за ушами, наружные углы глаз</source>
        <translation>shoulders, neck, cheeks, behind the ears, outer canthi</translation>
    </message>
    <message>
        <source>лопатки, шея, уши, внутренние углы глаз</source>
        <translation>shoulder blades, neck, ears, inner canthi</translation>
    </message>
    <message>
        <source>горло, легкие, грудь, диафрагма</source>
        <translation>throat, lungs, chest, diaphragm</translation>
    </message>
    <message>
        <source>Точки</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Сосуды</source>
        <translation>Vessels</translation>
    </message>
    <message>
        <source>Места схождения (болезни)</source>
        <translation>Meeting regions (diseases)</translation>
    </message>
</context>
<context>
    <name>korvel::EightVesselsWindow</name>
    <message>
        <source>Таблица точек слияния восьми сосудов</source>
        <translation>Table of the confluence points of the eight vessels</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Об этом типе точек</source>
        <translation>About this type of points</translation>
    </message>
</context>
<context>
    <name>korvel::FiveShuTable</name>
    <message>
        <source>Каналы цзан-органов</source>
        <translation>Channels of the zang organs</translation>
    </message>
    <message>
        <source>Истоки (Дерево)</source>
        <translation>Wells (Wood)</translation>
    </message>
    <message>
        <source>Ручьи (Огонь)</source>
        <translation>Springs (Fire)</translation>
    </message>
    <message>
        <source>Быстрины (Земля)</source>
        <translation>Streams (Earth)</translation>
    </message>
    <message>
        <source>Реки (Металл)</source>
        <translation>Rivers (Metal)</translation>
    </message>
    <message>
        <source>Устья (Вода)</source>
        <translation>Seas (Water)</translation>
    </message>
    <message>
        <source>Каналы фу-органов</source>
        <translation>Channels of the fu organs</translation>
    </message>
    <message>
        <source>Истоки (Металл)</source>
        <translation>Wells (Metal)</translation>
    </message>
    <message>
        <source>Ручьи (Вода)</source>
        <translation>Springs (Water)</translation>
    </message>
    <message>
        <source>Быстрины (Дерево)</source>
        <translation>Streams (Wood)</translation>
    </message>
    <message>
        <source>Реки (Огонь)</source>
        <translation>Rivers (Fire)</translation>
    </message>
    <message>
        <source>Устья (Земля)</source>
        <translation>Seas (Earth)</translation>
    </message>
</context>
<context>
    <name>korvel::FiveShuWindow</name>
    <message>
        <source>Таблица Пяти шу-точек</source>
        <translation>Table of the Five Shu Points</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Об этом типе точек</source>
        <translation>About this type of points</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>korvel::HelpTopic</name>
    <message>
        <source>Пять шу-точек</source>
        <translation>The five shu points</translation>
    </message>
    <message>
        <source>Восемь точек слияния с восемью сосудами</source>
        <translation>The eight confluence points of the eight vessels</translation>
    </message>
    <message>
        <source>Когда открыта точка</source>
        <translation>When a point is open</translation>
    </message>
</context>
<context>
    <name>korvel::HelpWindow</name>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Текст справки</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>Справка: %1</source>
        <translation>Help: %1</translation>
    </message>
    <message>
        <source>Ссылка %1 не открыта: открываются только ссылки http, https и mailto</source>
        <translation>The link %1 was not opened: only http, https and mailto links are opened</translation>
    </message>
    <message>
        <source>Не удалось открыть ссылку %1</source>
        <translation>Could not open the link %1</translation>
    </message>
</context>
<context>
    <name>korvel::PointCard</name>
    <message>
        <source>Когда открыта…</source>
        <translation>When open…</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
