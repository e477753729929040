<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>korvel::PointSearch</name>
    <message>
        <source>%1 не открывается ни одним из четырех методов: они открывают только пять шу-точек, точки-юань и восемь точек слияния.</source>
        <translation>%1 is opened by none of the four methods: they open only the five shu points, the yuan-source points and the eight confluence points.</translation>
    </message>
</context>
</TS>
