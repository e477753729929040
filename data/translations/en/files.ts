<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>korvel::Console</name>
    <message>
        <source>ошибка %1</source>
        <translation>error %1</translation>
    </message>
</context>
<context>
    <name>korvel::ErrorReport</name>
    <message>
        <source>Внутренняя ошибка программы: действие не выполнено</source>
        <translation>Internal error of the program: the action was not carried out</translation>
    </message>
    <message>
        <source>Не хватило памяти: действие не выполнено</source>
        <translation>Not enough memory: the action was not carried out</translation>
    </message>
    <message>
        <source>Непредвиденная ошибка: %1
</source>
        <translation>Unexpected error: %1
</translation>
    </message>
</context>
<context>
    <name>korvel::OpenFailureReason</name>
    <message>
        <source>нет такого файла</source>
        <translation>there is no such file</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>this is not a regular file</translation>
    </message>
    <message>
        <source>нет доступа к файлу</source>
        <translation>no access to the file</translation>
    </message>
    <message>
        <source>файл не читается</source>
        <translation>the file cannot be read</translation>
    </message>
</context>
<context>
    <name>korvel::ResourceModule</name>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>файл не читается</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>файл поврежден или не является модулем ресурсов</source>
        <translation>the file is damaged or is not a resource module</translation>
    </message>
    <message>
        <source>файл изменился, пока его читали</source>
        <translation>the file changed while it was being read</translation>
    </message>
</context>
<context>
    <name>korvel::RichTextFile</name>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>текст RTF обрывается на середине</source>
        <translation>the RTF text breaks off in the middle</translation>
    </message>
    <message>
        <source>вместо текста нечитаемые знаки</source>
        <translation>unreadable characters instead of text</translation>
    </message>
    <message>
        <source>Не хватило памяти, чтобы прочитать файл %1</source>
        <translation>Not enough memory to read the file %1</translation>
    </message>
    <message>
        <source>Не удалось открыть файл %1</source>
        <translation>Could not open the file %1</translation>
    </message>
    <message>
        <source>Файл %1 пуст или поврежден</source>
        <translation>The file %1 is empty or damaged</translation>
    </message>
    <message>
        <source>Файл %1 поврежден: %2</source>
        <translation>The file %1 is damaged: %2</translation>
    </message>
</context>
<context>
    <name>korvel::SavedFile</name>
    <message>
        <source>на диске нет места</source>
        <translation>there is no space left on the disk</translation>
    </message>
    <message>
        <source>нет прав на запись</source>
        <translation>no permission to write</translation>
    </message>
    <message>
        <source>диск защищен от записи</source>
        <translation>the disk is write-protected</translation>
    </message>
    <message>
        <source>файл занят другой программой</source>
        <translation>the file is in use by another program</translation>
    </message>
    <message>
        <source>нет такой папки</source>
        <translation>there is no such folder</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>this is a folder, not a file</translation>
    </message>
    <message>
        <source>это не обычный файл, а устройство, канал или сокет</source>
        <translation>this is not a regular file but a device, a pipe or a socket</translation>
    </message>
    <message>
        <source>не хватило памяти</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>слишком длинное имя</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>ошибка системы %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2</source>
        <translation>Could not write the file %1: %2</translation>
    </message>
</context>
<context>
    <name>korvel::UserError</name>
    <message>
        <source>Не найден рисунок %1 в %2</source>
        <translation>Picture %1 not found in %2</translation>
    </message>
    <message>
        <source>Не найдены рисунки %1 в %2</source>
        <translation>Pictures %1 not found in %2</translation>
    </message>
    <message>
        <source>Не удалось открыть модуль %1: %2</source>
        <translation>Could not open the module %1: %2</translation>
    </message>
    <message>
        <source>Файл %1 слишком велик: больше %2 МБ</source>
        <translation>The file %1 is too large: more than %2 MB</translation>
    </message>
</context>
</TS>
