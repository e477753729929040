<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>korvel::rtf::PicturePlaceholder</name>
    <message>
        <source>рисунок</source>
        <translation>picture</translation>
    </message>
</context>
<context>
    <name>korvel::rtf::RichTextFile</name>
    <message>
        <source>… (текст обрезан)</source>
        <translation>… (text cut short)</translation>
    </message>
    <message>
        <source>Концевые сноски</source>
        <translation>Endnotes</translation>
    </message>
</context>
<context>
    <name>korvel::rtf::RtfWriter</name>
    <message>
        <source>Страница %1 из %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
</TS>
