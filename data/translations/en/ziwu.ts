<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>korvel::ReportWindow</name>
    <message>
        <source>Таблица открытых точек на ближайшие 10 дней</source>
        <translation>Table of the open points for the next 10 days</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Сохранить…</source>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Таблица на 10 дней</source>
        <translation>Table for 10 days</translation>
    </message>
    <message>
        <source>Сохранить таблицу</source>
        <translation>Save the table</translation>
    </message>
    <message>
        <source>Таблица открытых точек</source>
        <translation>Table of the open points</translation>
    </message>
</context>
<context>
    <name>korvel::TenDayReport</name>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Открытая точка</source>
        <translation>Open point</translation>
    </message>
    <message>
        <source>Тип точки</source>
        <translation>Type of point</translation>
    </message>
    <message>
        <source>Канал</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>Метод выливания и вливания Цзы-У по «небесным стволам»</source>
        <translation>Ziwu Liuzhu: by the stems (Najia)</translation>
    </message>
    <message>
        <source>%1 — небесный ствол дня: %2</source>
        <translation>%1 — heavenly stem of the day: %2</translation>
    </message>
    <message>
        <source>Проходит: %1</source>
        <translation>Passing: %1</translation>
    </message>
    <message>
        <source>Открытые точки на %1 дней с %2</source>
        <translation>Open points for %1 days from %2</translation>
    </message>
    <message>
        <source>Таблица открытых точек на ближайшие 10 дней</source>
        <translation>Table of the open points for the next 10 days</translation>
    </message>
    <message>
        <source>По часам</source>
        <translation>By the clock</translation>
    </message>
    <message>
        <source>Сутки начинаются в 23:00 по солнцу, по часам — около %1 предыдущего дня.</source>
        <translation>The day begins at 23:00 by the sun, by the clock at about %1 of the day before.</translation>
    </message>
    <message>
        <source>Сутки начинаются в 23:00 по солнцу, по часам — около %1 того же дня.</source>
        <translation>The day begins at 23:00 by the sun, by the clock at about %1 of the same day.</translation>
    </message>
    <message>
        <source>з. д.</source>
        <translation>W</translation>
    </message>
    <message>
        <source>в. д.</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Сутки начинаются в 23:00: первый час каждой даты, 23:00—1:00, идет с вечера предыдущего дня.</source>
        <translation>The day begins at 23:00: the first double-hour of each date, 23:00—1:00, runs from the evening of the day before.</translation>
    </message>
    <message>
        <source>Время — по часам компьютера; двойные часы — по истинному солнечному времени на долготе %1</source>
        <translation>Time by the computer&apos;s clock; double-hours by true solar time at longitude %1</translation>
    </message>
</context>
<context>
    <name>korvel::ZiwuFill</name>
    <message>
        <source>не заполнять</source>
        <translation>do not fill</translation>
    </message>
    <message>
        <source>по соединению дней</source>
        <translation>by the joined days</translation>
    </message>
    <message>
        <source>по правилу 1-4-2-5-3-0</source>
        <translation>by the rule 1-4-2-5-3-0</translation>
    </message>
    <message>
        <source>полностью (1-4-2-5-3-0)</source>
        <translation>fully (1-4-2-5-3-0)</translation>
    </message>
</context>
<context>
    <name>korvel::ZiwuTable</name>
    <message>
        <source>точка-исток</source>
        <translation>jing-well point</translation>
    </message>
    <message>
        <source>точка-ручей</source>
        <translation>ying-spring point</translation>
    </message>
    <message>
        <source>точка-быстрина</source>
        <translation>shu-stream point</translation>
    </message>
    <message>
        <source>точка-река</source>
        <translation>jing-river point</translation>
    </message>
    <message>
        <source>точка-устье</source>
        <translation>he-sea point</translation>
    </message>
    <message>
        <source>открытых точек нет</source>
        <translation>no open points</translation>
    </message>
</context>
<context>
    <name>korvel::ZiwuWindow</name>
    <message>
        <source> ДЕНЬ «ДЕЖУРСТВА»: </source>
        <translation> DAY ON DUTY: </translation>
    </message>
    <message>
        <source>Открытых точек нет</source>
        <translation>No open points</translation>
    </message>
    <message>
        <source>Таблица Пяти шу-точек</source>
        <translation>Table of the Five Shu Points</translation>
    </message>
    <message>
        <source>Расчет на 10 дней</source>
        <translation>10-day calculation</translation>
    </message>
    <message>
        <source> ОТКРЫТАЯ ТОЧКА: </source>
        <translation> OPEN POINT: </translation>
    </message>
    <message>
        <source>Закрытые часы:</source>
        <translation>Closed hours:</translation>
    </message>
    <message>
        <source>Проходит:</source>
        <translation>Passing:</translation>
    </message>
</context>
</TS>
