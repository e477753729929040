<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>korvel::CommandLine</name>
    <message>
        <source>Использование: %1 [параметры]
Ломеран — расчет открытых точек по методам Цзы-У, Священной черепахи и Фэй-тэн.

Расчет действует для 1901–2099 годов.

Место для истинного солнечного времени и способы методов по умолчанию выбирают
в окне «Настройки» (кнопка «Настройки…» главного окна или Ctrl+,); программа
их запоминает. Параметры ниже меняют их только на этот запуск.

  --at &quot;ГГГГ-ММ-ДД ЧЧ:ММ&quot;  часы программы идут от этого местного момента
  --longitude ГРАДУСЫ       считать по истинному солнечному времени на этой долготе
                            (восточной; западная со знаком минус), например 37.62
  --clock                   считать по часам компьютера, даже если в настройках
                            выбрано место
%2  --lang ЯЗЫК               язык программы на этот запуск: ru — русский, en — английский
  --json                    вывести расчет для текущего момента в JSON и выйти
  --when ТОЧКИ              когда открыты точки, одна или до 20 через запятую:
                            название (Цзу-сань-ли), код (E.36, ST36), иероглифы
                            (足三里, 太淵) или пиньинь (zusanli); с --json — в JSON
    --from ГГГГ-ММ-ДД       с этой даты (по умолчанию с сегодняшней)
    --days N                на N дней, от 1 до 60 (по умолчанию 10)
    --output ФАЙЛ           записать в файл: .ics, .pdf, .rtf, .csv или .html
  --report ФАЙЛ             записать таблицу открытых точек на 10 дней: .pdf, .rtf
                            или .html
  --snapshot КАТАЛОГ        пройти по окнам и сохранить их снимки PNG в каталог
  --check-data              проверить модули и файлы данных, не открывая окон
  --help                    эта справка
  --version                 версия программы
</source>
        <translation>Usage: %1 [options]
Lomeran — the open points by the methods of Ziwu, the Sacred Tortoise and Feiteng.

The calculation holds for the years 1901–2099.

The place for true solar time and the methods&apos; default readings are chosen
in the “Settings” window (the main window&apos;s “Settings…” button or Ctrl+,); the
program remembers them. The options below change them for this run only.

  --at &quot;YYYY-MM-DD HH:MM&quot;  the program&apos;s clock runs from this local moment
  --longitude DEGREES       count by true solar time at this longitude
                            (east; west with a minus sign), for example 37.62
  --clock                   count by the computer&apos;s clock, even if a place is
                            chosen in the settings
%2  --lang LANGUAGE           the program&apos;s language for this run: ru — Russian,
                            en — English
  --json                    print the calculation for the current moment as JSON and exit
  --when POINTS             when the points are open, one or up to 20 separated by commas:
                            name (Zúsānlǐ), code (E.36, ST36), characters
                            (足三里, 太淵) or pinyin (zusanli); with --json — as JSON
    --from YYYY-MM-DD       from this date (from today by default)
    --days N                for N days, from 1 to 60 (10 by default)
    --output FILE           write to a file: .ics, .pdf, .rtf, .csv or .html
  --report FILE             write the table of open points for 10 days: .pdf, .rtf
                            or .html
  --snapshot FOLDER         go through the windows and save their PNG pictures in the folder
  --check-data              check the modules and data files without opening a window
  --help                    this help
  --version                 the program&apos;s version
</translation>
    </message>
    <message>
        <source>Параметры %1 и %2 нельзя указывать вместе.</source>
        <translation>The options %1 and %2 cannot be given together.</translation>
    </message>
    <message>
        <source>Неверная дата «%1»: нужна дата 1901–2099 годов в виде ГГГГ-ММ-ДД, например 2004-03-01.</source>
        <translation>Invalid date “%1”: a date of the years 1901–2099 is needed, as YYYY-MM-DD, for example 2004-03-01.</translation>
    </message>
    <message>
        <source>Неверное число дней «%1»: нужно от 1 до %2.</source>
        <translation>Invalid number of days “%1”: from 1 to %2 are needed.</translation>
    </message>
    <message>
        <source>Неверный язык «%1»: нужен ru или en.</source>
        <translation>Invalid language “%1”: ru or en is needed.</translation>
    </message>
    <message>
        <source>Неверный момент «%1»: нужен существующий момент в виде ГГГГ-ММ-ДД ЧЧ:ММ, например 2004-02-29 23:15.</source>
        <translation>Invalid moment “%1”: an existing moment is needed, as YYYY-MM-DD HH:MM, for example 2004-02-29 23:15.</translation>
    </message>
    <message>
        <source>Дата вне диапазона программы: %1–%2.</source>
        <translation>The date is outside the program&apos;s range: %1–%2.</translation>
    </message>
    <message>
        <source>Неверная долгота «%1»: нужно число градусов от −180 до 180, восточная долгота со знаком плюс или без знака, западная со знаком минус, например 37.62 или -74,01.</source>
        <translation>Invalid longitude “%1”: a number of degrees from −180 to 180 is needed, east longitude with a plus sign or without a sign, west longitude with a minus sign, for example 37.62 or -74,01.</translation>
    </message>
    <message>
        <source>Лишний аргумент «%1».</source>
        <translation>Unexpected argument “%1”.</translation>
    </message>
    <message>
        <source>Ломеран 1.0
</source>
        <translation>Lomeran 1.0
</translation>
    </message>
    <message>
        <source>Параметр %1 задан дважды.</source>
        <translation>The option %1 is given twice.</translation>
    </message>
    <message>
        <source>Параметру %1 нужно значение.</source>
        <translation>The option %1 needs a value.</translation>
    </message>
    <message>
        <source>Неизвестный параметр «%1».</source>
        <translation>Unknown option “%1”.</translation>
    </message>
    <message>
        <source>Параметры --clock и --longitude нельзя указывать вместе.</source>
        <translation>The options --clock and --longitude cannot be given together.</translation>
    </message>
    <message>
        <source>Параметры --from, --days и --output действуют только вместе с --when.</source>
        <translation>The options --from, --days and --output work only together with --when.</translation>
    </message>
    <message>
        <source>
См. %1 --help
</source>
        <translation>
See %1 --help
</translation>
    </message>
</context>
</TS>
