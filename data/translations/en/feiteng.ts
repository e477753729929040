<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>korvel::FeitengWindow</name>
    <message>
        <source> ОТКРЫТАЯ ТОЧКА: </source>
        <translation> OPEN POINT: </translation>
    </message>
    <message>
        <source>связана с сосудом</source>
        <translation>linked with the vessel</translation>
    </message>
    <message>
        <source> В ПАРЕ С: </source>
        <translation> PAIRED WITH: </translation>
    </message>
    <message>
        <source>триграмма %1</source>
        <translation>trigram %1</translation>
    </message>
</context>
</TS>
