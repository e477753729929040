<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>korvel::DateLine</name>
    <message>
        <source>Дата на Вашем компьютере установлена неправильно.</source>
        <translation>The date on your computer is set incorrectly.</translation>
    </message>
    <message>
        <source>Программа работает только до 2099 года.</source>
        <translation>The program works only until the year 2099.</translation>
    </message>
</context>
<context>
    <name>korvel::DayHourSigns</name>
    <message>
        <source>Расчет действует до 31.12.2099 года</source>
        <translation>The calculation holds until 31 December 2099</translation>
    </message>
</context>
</TS>
