<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>korvel::TortoiseFive</name>
    <message>
        <source>Чжао-хай во все дни</source>
        <translation>Zhàohǎi on all days</translation>
    </message>
    <message>
        <source>в дни инь Нэй-гуань</source>
        <translation>Nèiguān on yin days</translation>
    </message>
</context>
<context>
    <name>korvel::TortoiseWindow</name>
    <message>
        <source> ОТКРЫТАЯ ТОЧКА: </source>
        <translation> OPEN POINT: </translation>
    </message>
    <message>
        <source>связана с сосудом</source>
        <translation>linked with the vessel</translation>
    </message>
    <message>
        <source>Таблица Восьми точек</source>
        <translation>Table of the Eight Points</translation>
    </message>
    <message>
        <source>Остаток 5:</source>
        <translation>Remainder 5:</translation>
    </message>
    <message>
        <source>триграмма %1</source>
        <translation>trigram %1</translation>
    </message>
</context>
</TS>
