<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>korvel::SettingsStorage</name>
    <message>
        <source>Для того, что не удалось прочитать, взяты значения по умолчанию; файл не будет изменен, пока вы не нажмете «OK» в окне «Настройки».</source>
        <translation>The defaults are taken for what could not be read; the file will not be changed until you press “OK” in the window “Settings”.</translation>
    </message>
    <message>
        <source>Для того, что не удалось прочитать, взяты значения по умолчанию; реестр не будет изменен, пока вы не нажмете «OK» в окне «Настройки».</source>
        <translation>The defaults are taken for what could not be read; the registry will not be changed until you press “OK” in the window “Settings”.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл настроек %1: %2. </source>
        <translation>Could not read the settings file %1: %2. </translation>
    </message>
    <message>
        <source>Не удалось прочитать настройки из реестра (%1): %2. </source>
        <translation>Could not read the settings from the registry (%1): %2. </translation>
    </message>
    <message>
        <source>Файл настроек %1 поврежден: %2. </source>
        <translation>The settings file %1 is damaged: %2. </translation>
    </message>
    <message>
        <source>Настройки в реестре (%1) повреждены: %2. </source>
        <translation>The settings in the registry (%1) are damaged: %2. </translation>
    </message>
    <message>
        <source>файл больше %1 КиБ</source>
        <translation>the file is larger than %1 KiB</translation>
    </message>
    <message>
        <source>файл не читается</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>ошибка доступа</source>
        <translation>access error</translation>
    </message>
    <message>
        <source>нет места для временной копии</source>
        <translation>no room for a temporary copy</translation>
    </message>
    <message>
        <source>QSettings не читает этот файл</source>
        <translation>QSettings does not read this file</translation>
    </message>
    <message>
        <source>Не удалось создать папку настроек %1.</source>
        <translation>Could not create the settings folder %1.</translation>
    </message>
    <message>
        <source>Не удалось записать настройки в реестр, %1.</source>
        <translation>Could not write the settings to the registry, %1.</translation>
    </message>
</context>
<context>
    <name>korvel::SettingsText</name>
    <message>
        <source>«%1»</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>нужно число градусов от −180 до 180</source>
        <translation>a number of degrees from −180 to 180 is needed</translation>
    </message>
    <message>
        <source>нужно ru или en</source>
        <translation>ru or en is needed</translation>
    </message>
    <message>
        <source>%1 или %2</source>
        <translation>%1 or %2</translation>
    </message>
    <message>
        <source>нужны %1</source>
        <translation>%1 are needed</translation>
    </message>
    <message>
        <source>нужно от 1 до 60</source>
        <translation>from 1 to 60 is needed</translation>
    </message>
    <message>
        <source>это не текст UTF-8</source>
        <translation>this is not UTF-8 text</translation>
    </message>
    <message>
        <source>строка %1 — не «[группа]», не «ключ=значение» и не комментарий</source>
        <translation>line %1 is not a “[group]”, a “key=value” or a comment</translation>
    </message>
</context>
<context>
    <name>korvel::SettingsWindow</name>
    <message>
        <source>русский</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Сейчас солнечное время совпадает с часами</source>
        <translation>Solar time now agrees with the clock</translation>
    </message>
    <message>
        <source>Сейчас солнечное время на %1 мин раньше часов</source>
        <translation>Solar time is now %1 min behind the clock</translation>
    </message>
    <message>
        <source>Сейчас солнечное время на %1 мин позже часов</source>
        <translation>Solar time is now %1 min ahead of the clock</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>по &amp;часам компьютера</source>
        <translation>by the computer&apos;s &amp;clock</translation>
    </message>
    <message>
        <source>по &amp;истинному солнечному времени</source>
        <translation>by &amp;true solar time</translation>
    </message>
    <message>
        <source>Язык сменится при следующем запуске программы.</source>
        <translation>The language changes when the program is next started.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Название города по-русски или по-английски</source>
        <translation>Name of a city in Russian or English</translation>
    </message>
    <message>
        <source>Места</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Долгота</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>&amp;Место:</source>
        <translation>&amp;Place:</translation>
    </message>
    <message>
        <source>Места — по GeoNames (geonames.org), CC BY 4.0</source>
        <translation>Places from GeoNames (geonames.org), CC BY 4.0</translation>
    </message>
    <message>
        <source>&amp;Долгота:</source>
        <translation>&amp;Longitude:</translation>
    </message>
    <message>
        <source>Методы</source>
        <translation>Methods</translation>
    </message>
    <message>
        <source>Язык интерфейса:</source>
        <translation>Interface language:</translation>
    </message>
    <message>
        <source>Долгота — число градусов от −180 до 180, западная со знаком минус, например 37,62 или −74,01</source>
        <translation>The longitude is a number of degrees from −180 to 180, a western one with a minus sign, for example 37.62 or −74.01</translation>
    </message>
</context>
<context>
    <name>korvel::TortoiseFive</name>
    <message>
        <source>Остаток 5:</source>
        <translation>Remainder 5:</translation>
    </message>
    <message>
        <source>  --tortoise-five ПРОЧТЕНИЕ остаток 5 метода черепахи: zhaohai — Чжао-хай во все дни
                            (по умолчанию), yinyang — Нэй-гуань в инь-дни
</source>
        <translation>  --tortoise-five READING   remainder 5 of the tortoise method: zhaohai — Zhàohǎi on
                            all days (the default), yinyang — Nèiguān on yin days
</translation>
    </message>
    <message>
        <source>Неверное прочтение «%1»: нужно zhaohai или yinyang.</source>
        <translation>Invalid reading “%1”: zhaohai or yinyang is needed.</translation>
    </message>
    <message>
        <source>нужно zhaohai или yinyang</source>
        <translation>zhaohai or yinyang is needed</translation>
    </message>
</context>
<context>
    <name>korvel::ZiwuFill</name>
    <message>
        <source>Закрытые часы:</source>
        <translation>Closed hours:</translation>
    </message>
    <message>
        <source>  --ziwu-fill СПОСОБ        закрытые часы Цзы-У: none — не заполнять (по умолчанию),
                            partner — по соединению дней, full — по соединению дней
                            и по правилу 1-4-2-5-3-0
</source>
        <translation>  --ziwu-fill WAY           the closed hours of Ziwu: none — not filled (the default),
                            partner — by the joined days, full — by the joined days
                            and by the rule 1-4-2-5-3-0
</translation>
    </message>
    <message>
        <source>Неверный способ «%1»: нужен none, partner или full.</source>
        <translation>Invalid way “%1”: none, partner or full is needed.</translation>
    </message>
    <message>
        <source>нужно none, partner или full</source>
        <translation>none, partner or full is needed</translation>
    </message>
</context>
</TS>
