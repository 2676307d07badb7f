<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Fixture</name>
    <message>
        <source>Hello</source>
        <translation>Hallo</translation>
    </message>
    <message>
        <source>Could not save %1: %2.</source>
        <translation>%1 konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Save %1 as %2</source>
        <translation>%1 speichern</translation>
    </message>
    <message>
        <source>Plain</source>
        <translation>Schlicht %1</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation type="unfinished">Noch nicht</translation>
    </message>
</context>
<context>
    <name>FixtureTemplates</name>
    <message>
        <source>Caption</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Knopf</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
</context>
</TS>
