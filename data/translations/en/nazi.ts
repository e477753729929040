<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>korvel::NaziMethod</name>
    <message>
        <source>точка-сын</source>
        <translation>child point</translation>
    </message>
    <message>
        <source>точка-сын (седация)</source>
        <translation>child point (sedation)</translation>
    </message>
    <message>
        <source>точка-мать %1 (тонизация при недостаточности; канал прошедшего периода)</source>
        <translation>mother point of the %1 (tonification in deficiency; the channel of the period just past)</translation>
    </message>
    <message>
        <source>точка-мать %1 (тонизация)</source>
        <translation>mother point of the %1 (tonification)</translation>
    </message>
    <message>
        <source>собственная точка</source>
        <translation>own point</translation>
    </message>
    <message>
        <source>точка-юань</source>
        <translation>yuan-source point</translation>
    </message>
</context>
<context>
    <name>korvel::NaziWindow</name>
    <message>
        <source> ЧАС МАКСИМУМА: </source>
        <translation> HOUR OF MAXIMUM: </translation>
    </message>
</context>
</TS>
