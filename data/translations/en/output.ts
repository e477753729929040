<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>korvel::PagePrinter</name>
    <message>
        <source>Страница %1 из %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>в системе нет шрифтов, чтобы написать текст</source>
        <translation>the system has no fonts to write the text in</translation>
    </message>
    <message>
        <source>Не удалось начать печать.</source>
        <translation>Could not start printing.</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1.</source>
        <translation>Could not write the file %1.</translation>
    </message>
    <message>
        <source>Ломеран</source>
        <translation>Lomeran</translation>
    </message>
</context>
<context>
    <name>korvel::PrintPreview</name>
    <message>
        <source>Сохранить в PDF</source>
        <translation>Save as PDF</translation>
    </message>
</context>
<context>
    <name>korvel::SavedDocument</name>
    <message>
        <source>документ не сохраняется в этом формате</source>
        <translation>the document cannot be saved in this format</translation>
    </message>
</context>
</TS>
