<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>korvel::CsvTable</name>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Начало</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Конец</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Часы</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Метод</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Роль</source>
        <translation>Role</translation>
    </message>
    <message>
        <source>Точка</source>
        <translation>Point</translation>
    </message>
</context>
<context>
    <name>korvel::ICalendar</name>
    <message>
        <source>%1 открыта — %2</source>
        <translation>%1 open — %2</translation>
    </message>
    <message>
        <source>%1 открыта, в паре с %2 — %3</source>
        <translation>%1 open, paired with %2 — %3</translation>
    </message>
    <message>
        <source>%1 проходит с %2 — %3</source>
        <translation>%1 passes with %2 — %3</translation>
    </message>
    <message>
        <source>%1 в паре с %2 — %3</source>
        <translation>%1 paired with %2 — %3</translation>
    </message>
    <message>
        <source>%1, %2 — %3</source>
        <translation>%1, %2 — %3</translation>
    </message>
    <message>
        <source>Роль: %1
Дата: %2
По часам: %3</source>
        <translation>Role: %1
Date: %2
By the clock: %3</translation>
    </message>
    <message>
        <source>Роль: %1
Дата: %2
По часам: %3
По солнцу: %4</source>
        <translation>Role: %1
Date: %2
By the clock: %3
By the sun: %4</translation>
    </message>
    <message>
        <source>-//Lomeran//Когда открыта точка 1.0//RU</source>
        <translation>-//Lomeran//When a point is open 1.0//EN</translation>
    </message>
</context>
<context>
    <name>korvel::OpeningColumns</name>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Часы</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>Точка</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Метод</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>Роль</source>
        <translation>Role</translation>
    </message>
</context>
<context>
    <name>korvel::OpeningRows</name>
    <message>
        <source>открыта</source>
        <translation>open</translation>
    </message>
    <message>
        <source>открыта, в паре с %1</source>
        <translation>open, paired with %1</translation>
    </message>
    <message>
        <source>%1 (по солнцу %2)</source>
        <translation>%1 (by the sun %2)</translation>
    </message>
    <message>
        <source>проходит с %1</source>
        <translation>passes with %1</translation>
    </message>
    <message>
        <source>в паре с открытой %1</source>
        <translation>paired with the open %1</translation>
    </message>
    <message>
        <source>Когда открыты точки %1</source>
        <translation>When the points %1 are open</translation>
    </message>
    <message>
        <source>Когда открыта точка %1</source>
        <translation>When the point %1 is open</translation>
    </message>
    <message>
        <source>В этот период точка не открывается ни одним из выбранных методов.</source>
        <translation>In this period none of the chosen methods opens the point.</translation>
    </message>
</context>
<context>
    <name>korvel::PlannerDocument</name>
    <message>
        <source>%1; методы: %2</source>
        <translation>%1; methods: %2</translation>
    </message>
    <message>
        <source>Время — истинное солнечное на долготе %1°; «Дата» и «Часы» — по часам компьютера.</source>
        <translation>Time is true solar time at longitude %1°; “Date” and “Clock” are by the computer’s clock.</translation>
    </message>
    <message>
        <source>Назначение %1</source>
        <translation>Prescription %1</translation>
    </message>
</context>
<context>
    <name>korvel::PlannerWindow</name>
    <message>
        <source>Подходят: %1</source>
        <translation>Points that fit: %1</translation>
    </message>
    <message>
        <source>Точка не найдена</source>
        <translation>Point not found</translation>
    </message>
    <message>
        <source>Не найдена; возможно: %1</source>
        <translation>Not found; perhaps: %1</translation>
    </message>
    <message>
        <source>Когда точка открыта</source>
        <translation>When the point is open</translation>
    </message>
    <message>
        <source>Когда открыта точка</source>
        <translation>When a point is open</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Убрать</source>
        <translation>Remove</translation>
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
        <source>Об этом окне</source>
        <translation>About this window</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>название, код, иероглифы или пиньинь</source>
        <translation>name, code, characters or pinyin</translation>
    </message>
    <message>
        <source>Назначение</source>
        <translation>Prescription</translation>
    </message>
    <message>
        <source>Точка:</source>
        <translation>Point:</translation>
    </message>
    <message>
        <source>Назначение:</source>
        <translation>Prescription:</translation>
    </message>
    <message>
        <source>С даты:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>дней:</source>
        <translation>days:</translation>
    </message>
    <message>
        <source>Методы:</source>
        <translation>Methods:</translation>
    </message>
    <message>
        <source>В назначении уже %1 точек: уберите одну, чтобы добавить эту.</source>
        <translation>The prescription already holds %1 points: remove one to add this one.</translation>
    </message>
    <message>
        <source>Число дней — от 1 до %1</source>
        <translation>The number of days: from 1 to %1</translation>
    </message>
    <message>
        <source>Открытий: %1</source>
        <translation>Openings: %1</translation>
    </message>
    <message>
        <source>%1
Открыть карточку точки %2</source>
        <translation>%1
Open the card of the point %2</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>korvel::Weekday</name>
    <message>
        <source>чт</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>пт</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>сб</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>вс</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>пн</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>вт</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>ср</source>
        <translation>Wed</translation>
    </message>
</context>
</TS>
