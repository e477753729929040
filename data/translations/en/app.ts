<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>korvel::AboutBox</name>
    <message>
        <source>Ломеран</source>
        <translation>Lomeran</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About Lomeran</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>子午流注, Цзы-У лю-чжу</source>
        <translation>子午流注, Ziwu Liuzhu</translation>
    </message>
    <message>
        <source>Версия 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Перевод с китайского</source>
        <translation>Translation from the Chinese</translation>
    </message>
    <message>
        <source>и составление программы:</source>
        <translation>and compilation of the program:</translation>
    </message>
</context>
<context>
    <name>korvel::AboutCredits</name>
    <message>
        <source>команда проекта «Ломеран»</source>
        <translation>the Lomeran project team</translation>
    </message>
    <message>
        <source>по классическим источникам</source>
        <translation>from the classical sources</translation>
    </message>
    <message>
        <source>замечания — в файле %1</source>
        <translation>remarks — see the file %1</translation>
    </message>
</context>
<context>
    <name>korvel::HelpTopic</name>
    <message>
        <source>Метод выливания и вливания Цзы-У по «небесным стволам»</source>
        <translation>Ziwu Liuzhu: by the stems (Najia)</translation>
    </message>
    <message>
        <source>Восемь методов Священной черепахи</source>
        <translation>Linggui Bafa (Eight Methods of the Sacred Tortoise)</translation>
    </message>
    <message>
        <source>Метод выливания и вливания Цзы-У по «земным ветвям»</source>
        <translation>Ziwu Liuzhu: by the branches (Nazi)</translation>
    </message>
    <message>
        <source>Восемь методов Фэй-тэн</source>
        <translation>Feiteng Bafa (Flying Eight Methods)</translation>
    </message>
</context>
<context>
    <name>korvel::MainWindow</name>
    <message>
        <source>Ломеран</source>
        <translation>Lomeran</translation>
    </message>
    <message>
        <source>Когда открыта точка</source>
        <translation>&amp;When a point is open</translation>
    </message>
    <message>
        <source>Настройки…</source>
        <translation>&amp;Settings…</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>СЕГОДНЯ</source>
        <translation>TODAY</translation>
    </message>
</context>
<context>
    <name>korvel::MethodButton</name>
    <message>
        <source>Цзы-У по «небесным стволам»</source>
        <translation>&amp;Ziwu Liuzhu: by the stems</translation>
    </message>
    <message>
        <source>Восемь методов Священной черепахи</source>
        <translation>&amp;Linggui Bafa (Sacred Tortoise)</translation>
    </message>
    <message>
        <source>Цзы-У по «земным ветвям»</source>
        <translation>Ziwu Liuzhu: by the &amp;branches</translation>
    </message>
    <message>
        <source>Восемь методов Фэй-тэн</source>
        <translation>&amp;Feiteng Bafa (Flying Eight)</translation>
    </message>
</context>
<context>
    <name>korvel::MethodRegistry</name>
    <message>
        <source>%1: %2 должен встречаться ровно один раз, а встречается: %3</source>
        <translation>%1: %2 must occur exactly once, but occurs %3 times</translation>
    </message>
</context>
<context>
    <name>korvel::MethodTitle</name>
    <message>
        <source>Метод выливания и вливания Цзы-У по «небесным стволам»</source>
        <translation>Ziwu Liuzhu: by the stems (Najia)</translation>
    </message>
    <message>
        <source>Восемь методов Священной черепахи</source>
        <translation>Linggui Bafa (Eight Methods of the Sacred Tortoise)</translation>
    </message>
    <message>
        <source>Метод выливания и вливания Цзы-У по «земным ветвям»</source>
        <translation>Ziwu Liuzhu: by the branches (Nazi)</translation>
    </message>
    <message>
        <source>Восемь методов Фэй-тэн</source>
        <translation>Feiteng Bafa (Flying Eight Methods)</translation>
    </message>
</context>
<context>
    <name>korvel::PlannerMethod</name>
    <message>
        <source>Цзы-У</source>
        <translation>Ziwu</translation>
    </message>
    <message>
        <source>Священная черепаха</source>
        <translation>Sacred Tortoise</translation>
    </message>
    <message>
        <source>Цзы-У по ветвям</source>
        <translation>Ziwu by the branches</translation>
    </message>
    <message>
        <source>Фэй-тэн</source>
        <translation>Feiteng</translation>
    </message>
</context>
<context>
    <name>korvel::PlannerReading</name>
    <message>
        <source>Закрытые часы Цзы-У</source>
        <translation>Closed hours of Ziwu</translation>
    </message>
    <message>
        <source>закрытые часы Цзы-У</source>
        <translation>closed hours of Ziwu</translation>
    </message>
    <message>
        <source>Остаток 5</source>
        <translation>Remainder 5</translation>
    </message>
    <message>
        <source>остаток 5</source>
        <translation>remainder 5</translation>
    </message>
</context>
<context>
    <name>korvel::QtMessages</name>
    <message>
        <source>Система не дала программе нового потока (не хватает памяти или достигнут предел числа процессов): программа закрывается.
</source>
        <translation>The system refused the program a new thread (not enough memory, or the limit on the number of processes is reached): the program is closing.
</translation>
    </message>
</context>
<context>
    <name>korvel::Snapshot</name>
    <message>
        <source>Нет кнопки %1 в окне «%2»
</source>
        <translation>No button %1 in the window “%2”
</translation>
    </message>
    <message>
        <source>снимок не сжат в PNG</source>
        <translation>the snapshot was not compressed to PNG</translation>
    </message>
    <message>
        <source>Не удалось создать каталог %1
</source>
        <translation>Could not create the folder %1
</translation>
    </message>
</context>
</TS>
