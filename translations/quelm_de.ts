<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Quelm</source>
        <translation>Über Quelm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CAddValveDlg</name>
    <message>
        <source>coarse setting</source>
        <translation>grobe Einstellung</translation>
    </message>
    <message>
        <source>good setting</source>
        <translation>gute Einstellung</translation>
    </message>
    <message>
        <source>little reserve</source>
        <translation>wenig Reserve</translation>
    </message>
    <message>
        <source>heavy cavitation</source>
        <translation>starke Kavitation</translation>
    </message>
    <message>
        <source>cavitation</source>
        <translation>Kavitation</translation>
    </message>
    <message>
        <source>no cavitation</source>
        <translation>keine Kavitation</translation>
    </message>
    <message>
        <source>noise 35 dB(A) or more</source>
        <translation>Schalldruckpegel ab 35 dB(A)</translation>
    </message>
    <message>
        <source>below 35 dB(A)</source>
        <translation>unter 35 dB(A)</translation>
    </message>
    <message>
        <source>a smaller size fits</source>
        <translation>eine kleinere Nennweite passt</translation>
    </message>
    <message>
        <source> (heavy cavitation!)</source>
        <translation> (starke Kavitation!)</translation>
    </message>
    <message>
        <source> (cavitation!)</source>
        <translation> (Kavitation!)</translation>
    </message>
    <message>
        <source>Add new valve</source>
        <translation>Neues Ventil hinzufügen</translation>
    </message>
    <message>
        <source>Add valve</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Abs. input pressure unit</source>
        <translation>Einheit des Eintrittsdrucks (absolut)</translation>
    </message>
    <message>
        <source>Temperature unit</source>
        <translation>Einheit der Wassertemperatur</translation>
    </message>
    <message>
        <source>Abs. input pressure</source>
        <translation>Eintrittsdruck (absolut)</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Wassertemperatur</translation>
    </message>
    <message>
        <source>Noise/Cavitation</source>
        <translation>Schalldruckpegel/Kavitation</translation>
    </message>
    <message>
        <source>Pressure drop</source>
        <translation>Druckverlust</translation>
    </message>
    <message>
        <source>Pressure drop unit</source>
        <translation>Einheit des Druckverlusts</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>Flow unit</source>
        <translation>Einheit des Volumenstroms</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Calculate valves</source>
        <translation>Ventile berechnen</translation>
    </message>
    <message>
        <source>Valve parameters</source>
        <translation>Auslegungsdaten</translation>
    </message>
    <message>
        <source>Use flow coefficient</source>
        <translation>Kv-Wert vorgeben</translation>
    </message>
    <message>
        <source>Kv - value</source>
        <translation>Kv-Wert</translation>
    </message>
    <message>
        <source>Quelm balancing valve series A and B</source>
        <translation>Quelm Strangregulierventile Serie A und B</translation>
    </message>
    <message>
        <source>Quelm control valve series C and D</source>
        <translation>Quelm Regelventile Serie C und D</translation>
    </message>
    <message>
        <source>Valve size</source>
        <translation>Nennweite</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>Check the input values</source>
        <translation>Bitte die Eingabewerte prüfen</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Schalldruckpegel</translation>
    </message>
    <message>
        <source>Cavitation</source>
        <translation>Kavitation</translation>
    </message>
    <message>
        <source>Data file not found!</source>
        <translation>Datendatei nicht gefunden!</translation>
    </message>
    <message>
        <source>Too many valves!</source>
        <translation>Zu viele Ventile!</translation>
    </message>
    <message>
        <source>Replace valve</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Recommended: %1</source>
        <translation>Empfohlen: %1</translation>
    </message>
    <message>
        <source>Flow coefficient unit</source>
        <translation>Einheit des Kv-Werts (Kv oder Cv)</translation>
    </message>
    <message>
        <source>psia</source>
        <translation>psia</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>bar</translation>
    </message>
    <message>
        <source>kPa</source>
        <translation>kPa</translation>
    </message>
    <message>
        <source>Pa</source>
        <translation>Pa</translation>
    </message>
    <message>
        <source>mbar</source>
        <translation>mbar</translation>
    </message>
    <message>
        <source>m3/h</source>
        <translation>m3/h</translation>
    </message>
    <message>
        <source>dm3/s</source>
        <translation>dm3/s</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Kelvin</source>
        <translation>Kelvin</translation>
    </message>
    <message>
        <source>psi</source>
        <translation>psi</translation>
    </message>
    <message>
        <source>ft H2O</source>
        <translation>ft WS</translation>
    </message>
    <message>
        <source>gpm</source>
        <translation>gpm</translation>
    </message>
    <message>
        <source>l/s</source>
        <translation>l/s</translation>
    </message>
    <message>
        <source>Kv</source>
        <translation>Kv</translation>
    </message>
    <message>
        <source>Cv</source>
        <translation>Cv</translation>
    </message>
    <message>
        <source>Data file damaged:
%1</source>
        <translation>Datendatei beschädigt:
%1</translation>
    </message>
    <message>
        <source>setting below %1</source>
        <translation>Einstellung unter %1</translation>
    </message>
    <message>
        <source>no noise data</source>
        <translation>keine Daten zum Schalldruckpegel</translation>
    </message>
    <message>
        <source>Calculation sheet...</source>
        <translation>Rechenblatt...</translation>
    </message>
    <message>
        <source>Edit valve</source>
        <translation>Ventil bearbeiten</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>choked flow</source>
        <translation>verblockte Strömung</translation>
    </message>
    <message>
        <source>beyond the method&apos;s range</source>
        <translation>außerhalb des Bereichs des Verfahrens</translation>
    </message>
    <message>
        <source>psig</source>
        <translation>psig</translation>
    </message>
    <message>
        <source>bar g</source>
        <translation>bar Ü</translation>
    </message>
    <message>
        <source>kPa g</source>
        <translation>kPa Ü</translation>
    </message>
    <message>
        <source>m H2O</source>
        <translation>m WS</translation>
    </message>
    <message>
        <source>l/h</source>
        <translation>l/h</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>keine Daten</translation>
    </message>
    <message>
        <source>Noise level by:</source>
        <translation>Schalldruckpegel nach:</translation>
    </message>
    <message>
        <source>Noise level by</source>
        <translation>Schalldruckpegel nach</translation>
    </message>
    <message>
        <source>correction tables (VDMA 24422)</source>
        <translation>Korrekturtabellen (VDMA 24422)</translation>
    </message>
    <message>
        <source>IEC 60534-8-4</source>
        <translation>IEC 60534-8-4</translation>
    </message>
    <message>
        <source>Required Kv: %1 m³/h (Cv %2)</source>
        <translation>Kv erforderlich: %1 m³/h (Cv %2)</translation>
    </message>
    <message>
        <source>Required Kv: %1 m³/h</source>
        <translation>Kv erforderlich: %1 m³/h</translation>
    </message>
    <message>
        <source>No size listed: the pressure-temperature limits leave every size that passes Kv %1 m³/h out.</source>
        <translation>Keine Nennweite aufgeführt: Die Druck-Temperatur-Grenzen schließen jede Nennweite aus, die Kv %1 m³/h durchlässt.</translation>
    </message>
    <message>
        <source>Opening</source>
        <comment>control series</comment>
        <translation>Öffnung (%)</translation>
    </message>
    <message>
        <source>Unit system</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>SI</source>
        <translation>SI</translation>
    </message>
    <message>
        <source>US customary</source>
        <translation>US-Einheiten</translation>
    </message>
    <message>
        <source>No size can pass Kv %1 m³/h: the catalogue&apos;s sizes are set from Kv %2 to below %3 m³/h.</source>
        <translation>Keine Nennweite erreicht Kv %1 m³/h: Die Nennweiten des Katalogs lassen sich von Kv %2 bis unter %3 m³/h einstellen.</translation>
    </message>
    <message>
        <source>Calculate valves to see the duty on the curves.</source>
        <translation>Ventile berechnen, um den Betriebspunkt auf den Kennlinien zu sehen.</translation>
    </message>
    <message>
        <source>The circuit pressure drop cannot be negative.</source>
        <translation>Der Druckverlust des Kreises kann nicht negativ sein.</translation>
    </message>
    <message>
        <source>Enter the circuit pressure drop too, or leave the minimum and maximum flow empty.</source>
        <translation>Geben Sie auch den Druckverlust des Kreises ein, oder lassen Sie den minimalen und maximalen Volumenstrom leer.</translation>
    </message>
    <message>
        <source>The minimum flow must be greater than 0 and not above the flow.</source>
        <translation>Der minimale Volumenstrom muss größer als 0 sein und darf nicht über dem Volumenstrom liegen.</translation>
    </message>
    <message>
        <source>The maximum flow must not be below the flow.</source>
        <translation>Der maximale Volumenstrom darf nicht unter dem Volumenstrom liegen.</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Autorität</translation>
    </message>
    <message>
        <source>Opening at min. flow</source>
        <translation>Öffnung bei Qmin</translation>
    </message>
    <message>
        <source>Opening at max. flow</source>
        <translation>Öffnung bei Qmax</translation>
    </message>
    <message>
        <source>%1 at the minimum flow</source>
        <translation>%1 beim minimalen Volumenstrom</translation>
    </message>
    <message>
        <source>%1 at the design flow</source>
        <translation>%1 beim Auslegungsvolumenstrom</translation>
    </message>
    <message>
        <source>%1 at the maximum flow</source>
        <translation>%1 beim maximalen Volumenstrom</translation>
    </message>
    <message>
        <source>Installed gain: %1</source>
        <translation>Betriebsverstärkung: %1</translation>
    </message>
    <message>
        <source>Recommended as a control valve: DN %1, the highest authority (%2) whose installed openings stay within 10% to 90% of the stroke.</source>
        <translation>Als Regelventil empfohlen: DN %1, die höchste Ventilautorität (%2), deren Öffnungen im Betrieb zwischen 10 % und 90 % des Hubs bleiben.</translation>
    </message>
    <message>
        <source>Control valve in its circuit</source>
        <translation>Regelventil im Kreis</translation>
    </message>
    <message>
        <source>Circuit pressure drop</source>
        <translation>Druckverlust des Kreises</translation>
    </message>
    <message>
        <source>Minimum flow</source>
        <translation>Minimaler Volumenstrom</translation>
    </message>
    <message>
        <source>Maximum flow</source>
        <translation>Maximaler Volumenstrom</translation>
    </message>
    <message>
        <source>optional</source>
        <translation>optional</translation>
    </message>
    <message>
        <source>The drop across the rest of the circuit the valve controls (coil, pipes, fittings) at the flow; with it each row shows the valve&apos;s authority</source>
        <translation>Der Druckverlust des übrigen Kreises, den das Ventil regelt (Register, Rohre, Formstücke), beim Volumenstrom; damit zeigt jede Zeile die Ventilautorität</translation>
    </message>
    <message>
        <source>The smallest load&apos;s flow: the row shows the opening it needs</source>
        <translation>Der Volumenstrom der kleinsten Last: die Zeile zeigt die Öffnung, die er braucht</translation>
    </message>
    <message>
        <source>The largest load&apos;s flow: the row shows the opening it needs</source>
        <translation>Der Volumenstrom der größten Last: die Zeile zeigt die Öffnung, die er braucht</translation>
    </message>
</context>
<context>
    <name>CCalculationSheetDlg</name>
    <message>
        <source>Calculation sheet</source>
        <translation>Rechenblatt</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als P&amp;DF speichern...</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>CCharacteristicDock</name>
    <message>
        <source>Characteristic</source>
        <translation>Kennlinie</translation>
    </message>
</context>
<context>
    <name>CCharacteristicPanel</name>
    <message>
        <source>Characteristic</source>
        <translation>Kennlinie</translation>
    </message>
    <message>
        <source>Select a valve in the list to see it on its curve.</source>
        <translation>Ein Ventil in der Liste wählen, um es auf seiner Kennlinie zu sehen.</translation>
    </message>
</context>
<context>
    <name>CDocManager</name>
    <message>
        <source>Failed to open document.
</source>
        <translation>Das Dokument konnte nicht geöffnet werden.
</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>%1 has been changed by another program since it was opened. Save anyway?</source>
        <translation>%1 wurde seit dem Öffnen von einem anderen Programm geändert. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>Failed to save document.
</source>
        <translation>Das Dokument konnte nicht gespeichert werden.
</translation>
    </message>
    <message>
        <source>Failed to export the valve list.
</source>
        <translation>Die Ventilliste konnte nicht exportiert werden.
</translation>
    </message>
    <message>
        <source>Export writes a CSV file (.csv) or an Excel workbook (.xlsx); &quot;%1&quot; is neither. Choose a name ending in .csv or .xlsx.</source>
        <translation>Der Export schreibt eine CSV-Datei (.csv) oder eine Excel-Arbeitsmappe (.xlsx); „%1“ ist keines von beiden. Wählen Sie einen Namen, der auf .csv oder .xlsx endet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the open project; exporting to it would replace its valves. Choose another name.</source>
        <translation>„%1“ ist das geöffnete Projekt; ein Export dorthin würde seine Ventile ersetzen. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The valve list was exported, but not every text fitted its cell:</source>
        <translation>Die Ventilliste wurde exportiert, aber nicht jeder Text passte in seine Zelle:</translation>
    </message>
    <message>
        <source>A valve list (.qlm) keeps the eleven texts of each valve only. The duties the valves were sized with and the project data are left out; Edit valve and the calculation sheet will then work from the rounded texts. Save as a Quelm Valves project (.qvp) to keep them.

Save %1 as a valve list all the same?</source>
        <translation>Eine Ventilliste (.qlm) enthält nur die elf Texte jedes Ventils. Die Auslegungsdaten der Ventile und die Projektdaten gehen verloren; Ventil bearbeiten und das Rechenblatt arbeiten dann mit den gerundeten Texten. Als Quelm-Ventile-Projekt (.qvp) speichern, um sie zu behalten.

%1 trotzdem als Ventilliste speichern?</translation>
    </message>
    <message>
        <source>%1 holds %2 valves, of which only the first %3 were loaded. Saving over it keeps the %4 valves shown here and the other %5 are lost. Save anyway?</source>
        <translation>%1 enthält %2 Ventile, von denen nur die ersten %3 geladen wurden. Beim Speichern darüber bleiben die %4 hier gezeigten Ventile erhalten, die übrigen %5 gehen verloren. Trotzdem speichern?</translation>
    </message>
    <message>
        <source>%1 was written by a newer version of Quelm Valves (project format version %2). Saving it here may lose what that version added to the project data and the valves. Save anyway?</source>
        <translation>%1 wurde von einer neueren Version von Quelm Valves geschrieben (Projektformat Version %2). Beim Speichern hier kann verloren gehen, was diese Version den Projektdaten und den Ventilen hinzugefügt hat. Trotzdem speichern?</translation>
    </message>
</context>
<context>
    <name>CHelpMissingDlg</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Adobe Acrobat Reader could not be found installed on your system.</source>
        <translation>Auf diesem System wurde kein Programm zum Lesen von PDF-Dateien gefunden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>You have to install Adobe Acrobat Reader in order to read Quelm help.</source>
        <translation>Bitte installieren Sie einen PDF-Betrachter, um die Quelm-Hilfe zu lesen.</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Valve sizing &amp; selection program 2.1</source>
        <translation>Ventilauslegung und -auswahl 2.1</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New	Ctrl+N</source>
        <translation>&amp;Neu	Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...	Ctrl+O</source>
        <translation>Ö&amp;ffnen...	Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save	Ctrl+S</source>
        <translation>&amp;Speichern	Ctrl+S</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>&amp;Print...	Ctrl+P</source>
        <translation>&amp;Drucken...	Ctrl+P</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Seitenansich&amp;t</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Druckeinr&amp;ichtung...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo	Ctrl+Z</source>
        <translation>&amp;Rückgängig	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Y</source>
        <translation>&amp;Wiederholen	Ctrl+Y</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>&amp;Ausschneiden	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Kopieren	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Einfügen	Ctrl+V</translation>
    </message>
    <message>
        <source>Remove valve</source>
        <translation>Ventil &amp;entfernen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>&amp;Characteristic</source>
        <translation>&amp;Kennlinie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Quelm...</source>
        <translation>Ü&amp;ber Quelm...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>&amp;System default</source>
        <translation>&amp;Systemvorgabe</translation>
    </message>
    <message>
        <source>Use this language from the next start of the program</source>
        <translation>Diese Sprache ab dem nächsten Programmstart verwenden</translation>
    </message>
    <message>
        <source>The language changes when the program is started again.</source>
        <translation>Die Sprache wechselt beim nächsten Start des Programms.</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;Notes...</source>
        <translation>&amp;Bemerkung...</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Nächster Bereich</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Vorheriger Bereich</translation>
    </message>
    <message>
        <source>Show or hide the valve characteristic chart</source>
        <translation>Blendet das Kennliniendiagramm ein oder aus</translation>
    </message>
    <message>
        <source>Toggle Characteristic</source>
        <translation>Kennlinie ein/aus</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Excel workbook (*.xlsx)</source>
        <translation>Excel-Arbeitsmappe (*.xlsx)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Quelm Document (*.qlm)</source>
        <translation>Quelm-Dokument (*.qlm)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>&amp;Add new valve...	Ins</source>
        <translation>Neues &amp;Ventil hinzufügen...	Ins</translation>
    </message>
    <message>
        <source>&amp;Edit valve...	F2</source>
        <translation>Ventil &amp;bearbeiten...	F2</translation>
    </message>
    <message>
        <source>Calculation &amp;sheet...</source>
        <translation>&amp;Rechenblatt...</translation>
    </message>
    <message>
        <source>&amp;Balance circuits...</source>
        <translation>&amp;Hydraulischer Abgleich...</translation>
    </message>
    <message>
        <source>Quelm Valves project (*.qvp)</source>
        <translation>Quelm-Ventile-Projekt (*.qvp)</translation>
    </message>
    <message>
        <source>Quelm files (*.qlm *.qvp)</source>
        <translation>Quelm-Dateien (*.qlm *.qvp)</translation>
    </message>
    <message>
        <source>Project &amp;data...</source>
        <translation>Pro&amp;jektdaten...</translation>
    </message>
</context>
<context>
    <name>CNotesDlg</name>
    <message>
        <source>Valve notes</source>
        <translation>Bemerkung zum Ventil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Insert text</source>
        <translation>Text eingeben</translation>
    </message>
    <message>
        <source>Insert text:</source>
        <translation>Text eingeben:</translation>
    </message>
</context>
<context>
    <name>CPrintSetupDlg</name>
    <message>
        <source>Print Setup</source>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Format:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>P&amp;ortrait</source>
        <translation>&amp;Hochformat</translation>
    </message>
    <message>
        <source>L&amp;andscape</source>
        <translation>&amp;Querformat</translation>
    </message>
    <message>
        <source>Print to File (PDF)</source>
        <translation>In Datei drucken (PDF)</translation>
    </message>
</context>
<context>
    <name>CProjectDataDlg</name>
    <message>
        <source>Project &amp;name:</source>
        <translation>Projekt&amp;name:</translation>
    </message>
    <message>
        <source>Project n&amp;umber:</source>
        <translation>Projekt&amp;nummer:</translation>
    </message>
    <message>
        <source>&amp;Client:</source>
        <translation>&amp;Auftraggeber:</translation>
    </message>
    <message>
        <source>&amp;Site:</source>
        <translation>&amp;Baustelle:</translation>
    </message>
    <message>
        <source>&amp;Engineer:</source>
        <translation>&amp;Bearbeiter:</translation>
    </message>
    <message>
        <source>C&amp;ompany:</source>
        <translation>&amp;Firma:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>&amp;Revision:</source>
        <translation>&amp;Revision:</translation>
    </message>
    <message>
        <source>Revision no&amp;te:</source>
        <translation>Revisions&amp;vermerk:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>Street:</source>
        <translation>Straße:</translation>
    </message>
    <message>
        <source>Town:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Telefax:</source>
        <translation>Telefax:</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>Project data</source>
        <translation>Projektdaten</translation>
    </message>
    <message>
        <source>This project</source>
        <translation>Dieses Projekt</translation>
    </message>
    <message>
        <source>Your contact block on the report</source>
        <translation>Ihr Adressblock im Bericht</translation>
    </message>
</context>
<context>
    <name>CQuelm2App</name>
    <message>
        <source>System registry entries have been removed and the INI file (if any) was deleted.</source>
        <translation>Die Einträge in der Registrierung wurden entfernt und die INI-Datei (falls vorhanden) wurde gelöscht.</translation>
    </message>
</context>
<context>
    <name>CSplashWnd</name>
    <message>
        <source>Start-up picture; press any key to close it</source>
        <translation>Startbild; eine beliebige Taste schließt es</translation>
    </message>
</context>
<context>
    <name>CValveReport</name>
    <message>
        <source>Item</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Nennweite</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Voreinst./Öffn. (%)</translation>
    </message>
    <message>
        <source>Kv - value</source>
        <translation>Kv-Wert</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Volumen­strom</translation>
    </message>
    <message>
        <source>Pressure drop</source>
        <translation>Druckverlust</translation>
    </message>
    <message>
        <source>Abs. input pres.</source>
        <translation>Eintr.-druck (abs.)</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Wasser­temp.</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Schall­druck­pegel</translation>
    </message>
    <message>
        <source>Cavitation</source>
        <translation>Kavitation</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>Valve Information</source>
        <translation>Ventilübersicht</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Projekt: %1</translation>
    </message>
    <message>
        <source>No. %1</source>
        <translation>Nr. %1</translation>
    </message>
    <message>
        <source>Client: %1</source>
        <translation>Auftraggeber: %1</translation>
    </message>
    <message>
        <source>Site: %1</source>
        <translation>Baustelle: %1</translation>
    </message>
    <message>
        <source>Engineer: %1</source>
        <translation>Bearbeiter: %1</translation>
    </message>
    <message>
        <source>Company: %1</source>
        <translation>Firma: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Revision: %1</source>
        <translation>Revision: %1</translation>
    </message>
</context>
<context>
    <name>CValveListController</name>
    <message>
        <source>Add valve</source>
        <translation>Ventil hinzufügen</translation>
    </message>
    <message>
        <source>Remove selected item?</source>
        <translation>Ausgewählten Eintrag entfernen?</translation>
    </message>
    <message>
        <source>Confirm delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>Remove valve</source>
        <translation>Ventil entfernen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Too many valves!</source>
        <translation>Zu viele Ventile!</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Nothing pasted: the clipboard holds no complete valve.</source>
        <translation>Nichts eingefügt: Die Zwischenablage enthält kein vollständiges Ventil.</translation>
    </message>
    <message>
        <source>Nothing pasted: the clipboard holds no valves.</source>
        <translation>Nichts eingefügt: Die Zwischenablage enthält keine Ventile.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 of the clipboard&apos;s text has %2 cells, and a valve has at most %3.</source>
        <translation>Nichts eingefügt: Zeile %1 des Textes in der Zwischenablage hat %2 Zellen, ein Ventil hat höchstens %3.</translation>
    </message>
    <message>
        <source>Nothing pasted: line %1 of the clipboard&apos;s text has no valve size in its size cell.</source>
        <translation>Nichts eingefügt: Zeile %1 des Textes in der Zwischenablage hat in der Spalte Nennweite keine Nennweite.</translation>
    </message>
    <message>
        <source>Nothing pasted: the clipboard&apos;s text does not start with the list&apos;s column titles.</source>
        <translation>Nichts eingefügt: Der Text in der Zwischenablage beginnt nicht mit den Spaltenüberschriften der Liste.</translation>
    </message>
    <message>
        <source>Nothing pasted: the clipboard&apos;s text holds the column titles but no valve.</source>
        <translation>Nichts eingefügt: Der Text in der Zwischenablage enthält die Spaltenüberschriften, aber kein Ventil.</translation>
    </message>
</context>
<context>
    <name>CValveView</name>
    <message>
        <source>Valves</source>
        <translation>Ventile</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Valve size</source>
        <translation>Nennweite</translation>
    </message>
    <message>
        <source>Opening</source>
        <translation>Voreinstellung / Öffnung (%)</translation>
    </message>
    <message>
        <source>Kv - value</source>
        <translation>Kv-Wert</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>Pressure drop</source>
        <translation>Druckverlust</translation>
    </message>
    <message>
        <source>Abs. input pressure</source>
        <translation>Eintrittsdruck (absolut)</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Wassertemperatur</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Schalldruckpegel</translation>
    </message>
    <message>
        <source>Cavitation</source>
        <translation>Kavitation</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Bemerkung</translation>
    </message>
</context>
<context>
    <name>CalculationSheet</name>
    <message>
        <source>Duty</source>
        <translation>Betriebsdaten</translation>
    </message>
    <message>
        <source>entered</source>
        <translation>eingegeben</translation>
    </message>
    <message>
        <source>Required flow coefficient</source>
        <translation>Erforderlicher Kv-Wert</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>Pressure drop</source>
        <translation>Druckverlust</translation>
    </message>
    <message>
        <source>the field&apos;s value (noise option off)</source>
        <translation>Wert aus dem Eingabefeld (Schalldruckpegel/Kavitation aus)</translation>
    </message>
    <message>
        <source>the field&apos;s value (noise option off; out of range)</source>
        <translation>Wert aus dem Eingabefeld (Schalldruckpegel/Kavitation aus; außerhalb des Bereichs)</translation>
    </message>
    <message>
        <source>Absolute inlet pressure</source>
        <translation>Eintrittsdruck (absolut)</translation>
    </message>
    <message>
        <source>Water temperature</source>
        <translation>Wasser­temperatur</translation>
    </message>
    <message>
        <source>Valve DN %1</source>
        <translation>Ventil DN %1</translation>
    </message>
    <message>
        <source>Nominal size</source>
        <translation>Nennweite</translation>
    </message>
    <message>
        <source>the catalogue</source>
        <translation>Ventilkatalog</translation>
    </message>
    <message>
        <source>Opening (handwheel setting)</source>
        <translation>Handrad­stellung</translation>
    </message>
    <message>
        <source>Kv table of DN %1 (settings 1.0 ... 9.0 in steps of 0.5), linear</source>
        <translation>Kv-Tabelle für DN %1 (Handradstellungen 1,0 ... 9,0 in Schritten von 0,5), linear interpoliert</translation>
    </message>
    <message>
        <source>Cavitation coefficient</source>
        <translation>Kavitations­beiwert</translation>
    </message>
    <message>
        <source>z table of DN %1 at whole settings, linear</source>
        <translation>z-Tabelle für DN %1 bei ganzen Handradstellungen, linear interpoliert</translation>
    </message>
    <message>
        <source>Pressure recovery factor</source>
        <translation>Druck­rückgewinnungs­faktor</translation>
    </message>
    <message>
        <source>FL table at whole settings (the same for every size), linear</source>
        <translation>FL-Tabelle bei ganzen Handradstellungen (für alle Nennweiten gleich), linear interpoliert</translation>
    </message>
    <message>
        <source>Size correction</source>
        <translation>Nennweiten­korrektur</translation>
    </message>
    <message>
        <source>the catalogue entry of DN %1</source>
        <translation>Katalogeintrag für DN %1</translation>
    </message>
    <message>
        <source>%1, entry %2 of the file (x = %3, setting %4)</source>
        <translation>%1, Eintrag %2 der Datei (x = %3, Handradstellung %4)</translation>
    </message>
    <message>
        <source>Table correction</source>
        <translation>Tabellen­korrektur</translation>
    </message>
    <message>
        <source>no noise data (%1 missing or damaged)</source>
        <translation>keine Daten zum Schalldruckpegel (%1 fehlt oder ist beschädigt)</translation>
    </message>
    <message>
        <source>Table entry, next row</source>
        <translation>Tabellen­eintrag, nächste Zeile</translation>
    </message>
    <message>
        <source>not used: 10·x is a whole number or the last row</source>
        <translation>nicht verwendet: 10·x ist ganzzahlig oder die letzte Zeile</translation>
    </message>
    <message>
        <source>Table entry</source>
        <translation>Tabellen­eintrag</translation>
    </message>
    <message>
        <source>Fraction of the setting</source>
        <translation>Nachkomma­anteil der Handrad­stellung</translation>
    </message>
    <message>
        <source>Fraction of the ratio row</source>
        <translation>Nachkomma­anteil der Zeile des Druck­verhältnisses</translation>
    </message>
    <message>
        <source>bilinear: A = D(r,c) + fo·(D(r,c+1) − D(r,c)), the same B on row r+1, L = A + fx·(B − A)</source>
        <translation>bilinear: A = D(r,c) + fo·(D(r,c+1) − D(r,c)), ebenso B in Zeile r+1, L = A + fx·(B − A)</translation>
    </message>
    <message>
        <source>Correction-table method (VDMA 24422 terms with the size&apos;s correction table)</source>
        <translation>Korrekturtabellen nach VDMA 24422 (mit der Korrekturtabelle der Nennweite)</translation>
    </message>
    <message>
        <source>Vapour pressure</source>
        <translation>Dampfdruck</translation>
    </message>
    <message>
        <source>water vapour table 0 ... 200 C in steps of 10 C, linear at T</source>
        <translation>Wasserdampftafel 0 ... 200 °C in Schritten von 10 °C, linear interpoliert bei T</translation>
    </message>
    <message>
        <source>Outlet pressure</source>
        <translation>Austrittsdruck</translation>
    </message>
    <message>
        <source>Pressure ratio</source>
        <translation>Druckverhältnis</translation>
    </message>
    <message>
        <source>Relative pressure ratio</source>
        <translation>Relatives Druckverhältnis</translation>
    </message>
    <message>
        <source>Liquid critical pressure ratio factor</source>
        <translation>Faktor des kritischen Druck­verhältnisses der Flüssigkeit</translation>
    </message>
    <message>
        <source>Pressure ratio at choked flow</source>
        <translation>Druckverhältnis bei verblockter Strömung</translation>
    </message>
    <message>
        <source>Flow coefficient as Cv</source>
        <translation>Cv-Wert</translation>
    </message>
    <message>
        <source>Base level</source>
        <translation>Grundpegel</translation>
    </message>
    <message>
        <source>LB = 18·lg(p1 − pv) + 10·lg cv − 5·lg 988 (density 988 kg/m3)</source>
        <translation>LB = 18·lg(p1 − pv) + 10·lg cv − 5·lg 988 (Dichte 988 kg/m3)</translation>
    </message>
    <message>
        <source>Cavitation term</source>
        <translation>Kavitationsterm</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Cavitation figure</source>
        <translation>Kavitations­kennzahl</translation>
    </message>
    <message>
        <source>C = x / z (x &lt; z: no cavitation)</source>
        <translation>C = x / z (x &lt; z: keine Kavitation)</translation>
    </message>
    <message>
        <source>Sound level, correction-table method</source>
        <translation>Schalldruck­pegel nach Korrektur­tabellen (VDMA 24422)</translation>
    </message>
    <message>
        <source>no noise data</source>
        <translation>keine Daten zum Schalldruckpegel</translation>
    </message>
    <message>
        <source>Calculation sheet: DN %1 at setting %2</source>
        <translation>Rechenblatt: DN %1 bei Handradstellung %2</translation>
    </message>
    <message>
        <source>not worked out</source>
        <translation>nicht berechenbar</translation>
    </message>
    <message>
        <source>Correction-table method</source>
        <translation>Korrekturtabellen (VDMA 24422)</translation>
    </message>
    <message>
        <source>Not worked out</source>
        <translation>Nicht berechnet</translation>
    </message>
    <message>
        <source>the inlet pressure and temperature do not give 0 &lt; x ≤ 1</source>
        <translation>Eintrittsdruck und Temperatur ergeben nicht 0 &lt; x ≤ 1</translation>
    </message>
    <message>
        <source>an entered Kv has no pressure drop to work from (&quot;Valve parameters&quot; mode)</source>
        <translation>zu einem vorgegebenen Kv-Wert fehlt der Druckverlust (dazu Modus „Auslegungsdaten“ wählen)</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Formel­zeichen</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>IEC 60534-8-4 (2015): inputs in SI units</source>
        <translation>IEC 60534-8-4 (2015): Eingangs­größen in SI-Einheiten</translation>
    </message>
    <message>
        <source>Mass flow</source>
        <translation>Massenstrom</translation>
    </message>
    <message>
        <source>Inlet pressure</source>
        <translation>Eintrittsdruck (absolut)</translation>
    </message>
    <message>
        <source>Density of the water</source>
        <translation>Dichte des Wassers</translation>
    </message>
    <message>
        <source>Speed of sound in the water</source>
        <translation>Schall­geschwindigkeit im Wasser</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Wasser­temperatur</translation>
    </message>
    <message>
        <source>Flow coefficient</source>
        <translation>Kv-Wert</translation>
    </message>
    <message>
        <source>Valve outlet diameter</source>
        <translation>Austritts­durchmesser des Ventils</translation>
    </message>
    <message>
        <source>Pipe inside diameter</source>
        <translation>Rohrinnen­durchmesser</translation>
    </message>
    <message>
        <source>Pipe wall thickness</source>
        <translation>Rohrwanddicke</translation>
    </message>
    <message>
        <source>Liquid pressure recovery factor</source>
        <translation>Druck­rückgewinnungs­faktor der Flüssigkeit</translation>
    </message>
    <message>
        <source>Valve style modifier</source>
        <translation>Ventilbauart­faktor</translation>
    </message>
    <message>
        <source>Incipient cavitation pressure ratio</source>
        <translation>Druckverhältnis bei Kavitations­beginn</translation>
    </message>
    <message>
        <source>Acoustic efficiency correction</source>
        <translation>Korrektur des akustischen Wirkungsgrads</translation>
    </message>
    <message>
        <source>Density of the pipe wall</source>
        <translation>Dichte der Rohrwand</translation>
    </message>
    <message>
        <source>Speed of sound in the pipe wall</source>
        <translation>Schall­geschwindigkeit in der Rohrwand</translation>
    </message>
    <message>
        <source>Density of the air</source>
        <translation>Dichte der Luft</translation>
    </message>
    <message>
        <source>Speed of sound in the air</source>
        <translation>Schall­geschwindigkeit in der Luft</translation>
    </message>
    <message>
        <source>the duty&apos;s temperature + 273.15</source>
        <translation>Wasser­temperatur der Betriebsdaten + 273,15</translation>
    </message>
    <message>
        <source>IEC 60534-8-4 (2015): working</source>
        <translation>IEC 60534-8-4 (2015): Rechengang</translation>
    </message>
    <message>
        <source>Flow coefficient in US units</source>
        <translation>Cv-Wert (US-Einheiten)</translation>
    </message>
    <message>
        <source>Differential pressure ratio</source>
        <translation>Differenz­druck­verhältnis</translation>
    </message>
    <message>
        <source>Effective pressure drop</source>
        <translation>Wirksamer Differenzdruck</translation>
    </message>
    <message>
        <source>Incipient cavitation ratio at P1</source>
        <translation>Druckverhältnis bei Kavitations­beginn, bei P1</translation>
    </message>
    <message>
        <source>Jet diameter</source>
        <translation>Strahldurchmesser</translation>
    </message>
    <message>
        <source>Jet speed at the vena contracta</source>
        <translation>Strahl­geschwindigkeit im engsten Querschnitt</translation>
    </message>
    <message>
        <source>Mechanical stream power</source>
        <translation>Mechanische Strömungs­leistung</translation>
    </message>
    <message>
        <source>Acoustic efficiency, turbulent</source>
        <translation>Akustischer Wirkungsgrad, turbulent</translation>
    </message>
    <message>
        <source>Acoustic efficiency, cavitation</source>
        <translation>Akustischer Wirkungsgrad, Kavitation</translation>
    </message>
    <message>
        <source>the standard&apos;s cavitation term (xF &gt; xFzp1)</source>
        <translation>Kavitationsterm der Norm (xF &gt; xFzp1)</translation>
    </message>
    <message>
        <source>0: xF ≤ xFzp1, no cavitation</source>
        <translation>0: xF ≤ xFzp1, keine Kavitation</translation>
    </message>
    <message>
        <source>Sound power in the pipe</source>
        <translation>Schallleistung im Rohr</translation>
    </message>
    <message>
        <source>Internal sound pressure level</source>
        <translation>Innerer Schalldruck­pegel</translation>
    </message>
    <message>
        <source>Strouhal number at the peak</source>
        <translation>Strouhal-Zahl im Maximum</translation>
    </message>
    <message>
        <source>the standard&apos;s peak Strouhal number</source>
        <translation>Strouhal-Zahl der Norm im Maximum</translation>
    </message>
    <message>
        <source>Peak frequency, turbulent</source>
        <translation>Spitzen­frequenz, turbulent</translation>
    </message>
    <message>
        <source>Peak frequency, cavitation</source>
        <translation>Spitzen­frequenz, Kavitation</translation>
    </message>
    <message>
        <source>from fp,turb, xF and xFzp1</source>
        <translation>aus fp,turb, xF und xFzp1</translation>
    </message>
    <message>
        <source>not used: no cavitation</source>
        <translation>nicht verwendet: keine Kavitation</translation>
    </message>
    <message>
        <source>Ring frequency of the pipe</source>
        <translation>Ringfrequenz des Rohrs</translation>
    </message>
    <message>
        <source>Transmission loss at the ring frequency</source>
        <translation>Durchgangs­dämpfung bei der Ringfrequenz</translation>
    </message>
    <message>
        <source>from the pipe wall&apos;s and the air&apos;s density and speed of sound</source>
        <translation>aus Dichte und Schall­geschwindigkeit von Rohrwand und Luft</translation>
    </message>
    <message>
        <source>A-weighted internal level</source>
        <translation>A-bewerteter innerer Schalldruck­pegel</translation>
    </message>
    <message>
        <source>third-octave bands 12.5 Hz ... 20 kHz, A-weighted and summed</source>
        <translation>Terzbänder 12,5 Hz ... 20 kHz, A-bewertet und summiert</translation>
    </message>
    <message>
        <source>Pipe transmission loss, A-weighted</source>
        <translation>Durchgangs­dämpfung des Rohrs, A-bewertet</translation>
    </message>
    <message>
        <source>TL = LpAe,1m − LpAi − distance term</source>
        <translation>TL = LpAe,1m − LpAi − Abstandsterm</translation>
    </message>
    <message>
        <source>Distance term, wall to 1 m</source>
        <translation>Abstandsterm, Rohrwand bis 1 m</translation>
    </message>
    <message>
        <source>spreading from the pipe wall to 1 m from it</source>
        <translation>Ausbreitung von der Rohrwand bis 1 m Abstand</translation>
    </message>
    <message>
        <source>External level 1 m from the pipe wall</source>
        <translation>Äußerer Schalldruck­pegel 1 m von der Rohrwand</translation>
    </message>
    <message>
        <source>the bands&apos; Lpi + TL(f) + distance term, A-weighted and summed</source>
        <translation>Lpi + TL(f) + Abstandsterm je Band, A-bewertet und summiert</translation>
    </message>
    <message>
        <source>The two methods side by side</source>
        <translation>Die beiden Verfahren im Vergleich</translation>
    </message>
    <message>
        <source>IEC 60534-8-4</source>
        <translation>Verfahren nach IEC 60534-8-4</translation>
    </message>
    <message>
        <source>1 m from the pipe wall, free field</source>
        <translation>1 m von der Rohrwand, Freifeld</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>the duty: its flow at the valve&apos;s Kv</source>
        <translation>Betriebsdaten: Volumenstrom beim Kv-Wert des Ventils</translation>
    </message>
    <message>
        <source>p1 and p1 - dp</source>
        <translation>p1 und p1 - dp</translation>
    </message>
    <message>
        <source>the duty</source>
        <translation>Betriebsdaten</translation>
    </message>
    <message>
        <source>vapour pressure at T</source>
        <translation>Dampfdruck bei T</translation>
    </message>
    <message>
        <source>the program&apos;s vapour-pressure table, as the correction-table method</source>
        <translation>Dampfdrucktabelle des Programms, wie beim Verfahren mit Korrekturtabellen (VDMA 24422)</translation>
    </message>
    <message>
        <source>saturated liquid water at T</source>
        <translation>Wasser im Sättigungszustand bei T</translation>
    </message>
    <message>
        <source>IAPWS supplementary release on saturation properties (Wagner and Pruss)</source>
        <translation>IAPWS-Ergänzung zu den Sättigungseigenschaften (Wagner und Pruß)</translation>
    </message>
    <message>
        <source>liquid water at T</source>
        <translation>flüssiges Wasser bei T</translation>
    </message>
    <message>
        <source>Marczak (1997) polynomial, 0 ... 95 C; the level does not depend on c</source>
        <translation>Polynom nach Marczak (1997), 0 ... 95 °C; der Schalldruckpegel hängt nicht von c ab</translation>
    </message>
    <message>
        <source>the duty&apos;s Kv</source>
        <translation>Kv-Wert der Betriebsdaten</translation>
    </message>
    <message>
        <source>the valve passes it at the opening</source>
        <translation>das Ventil erreicht ihn bei der Handradstellung</translation>
    </message>
    <message>
        <source>nominal size of the valve</source>
        <translation>Nennweite des Ventils</translation>
    </message>
    <message>
        <source>steel pipe of the valve&apos;s size</source>
        <translation>Stahlrohr in der Nennweite des Ventils</translation>
    </message>
    <message>
        <source>EN 10220 (ISO 4200) series 1 outside diameter, wall of the former DIN 2448 series</source>
        <translation>Außendurchmesser nach EN 10220 (ISO 4200) Reihe 1, Wanddicke der früheren DIN 2448</translation>
    </message>
    <message>
        <source>FL table at the opening, interpolated</source>
        <translation>FL-Tabelle bei der Handradstellung, interpoliert</translation>
    </message>
    <message>
        <source>the catalogue&apos;s FL table</source>
        <translation>FL-Tabelle des Katalogs</translation>
    </message>
    <message>
        <source>z at the opening</source>
        <translation>z bei der Handradstellung</translation>
    </message>
    <message>
        <source>the catalogue&apos;s cavitation coefficient z, the incipient-cavitation pressure ratio, taken as measured at 6 bar</source>
        <translation>Kavitations­beiwert z des Katalogs als Druckverhältnis bei Kavitations­beginn, als bei 6 bar gemessen angenommen</translation>
    </message>
    <message>
        <source>single-port globe valve with contoured plug, flow to open (IEC 60534-2-1, typical values)</source>
        <translation>Einsitz-Durchgangsventil mit Parabolkegel, Strömung in Öffnungsrichtung (IEC 60534-2-1, typische Werte)</translation>
    </message>
    <message>
        <source>the standard&apos;s value for globe valves</source>
        <translation>Wert der Norm für Durchgangsventile</translation>
    </message>
    <message>
        <source>steel</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <source>air at 20 C and 1 atm</source>
        <translation>Luft bei 20 °C und 1 atm</translation>
    </message>
    <message>
        <source>the standard&apos;s external level LpAe,1m</source>
        <translation>äußerer Schalldruckpegel LpAe,1m der Norm</translation>
    </message>
    <message>
        <source>Check the input values</source>
        <translation>Bitte die Eingabewerte prüfen</translation>
    </message>
    <message>
        <source>The valve&apos;s size is not in the catalogue.</source>
        <translation>Die Nennweite des Ventils steht nicht im Katalog.</translation>
    </message>
    <message>
        <source>DN %1 cannot pass the valve&apos;s duty.</source>
        <translation>DN %1 reicht für die Betriebsdaten des Ventils nicht aus.</translation>
    </message>
    <message>
        <source>Pressure drop at choked flow</source>
        <translation>Differenzdruck bei verblockter Strömung</translation>
    </message>
    <message>
        <source>Choked flow</source>
        <translation>Verblockte Strömung</translation>
    </message>
    <message>
        <source>no: Δp &lt; Δp_ch</source>
        <translation>nein: Δp &lt; Δp_ch</translation>
    </message>
    <message>
        <source>yes: Δp ≥ Δp_ch; the rows&apos; Kv = Q / √Δp understates what the valve must pass</source>
        <translation>ja: Δp ≥ Δp_ch; der Kv = Q / √Δp der Zeilen unterschätzt, was das Ventil durchlassen muss</translation>
    </message>
    <message>
        <source>Kv IEC 60534-2-1 requires at choked flow</source>
        <translation>Kv nach IEC 60534-2-1 bei verblockter Strömung</translation>
    </message>
    <message>
        <source>beyond the method&apos;s range</source>
        <translation>außerhalb des Bereichs des Verfahrens</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>keine Daten</translation>
    </message>
    <message>
        <source>the standard&apos;s cavitation term has no value at xF ≥ 1 (outlet at or below the vapour pressure)</source>
        <translation>der Kavitationsterm der Norm hat bei xF ≥ 1 keinen Wert (Austritt bei oder unter dem Dampfdruck)</translation>
    </message>
    <message>
        <source>governs: the result rows&apos; level</source>
        <translation>maßgebend: der Pegel der Ergebniszeilen</translation>
    </message>
    <message>
        <source>shown beside; the setting chooses the other</source>
        <translation>daneben gezeigt; die Einstellung wählt das andere Verfahren</translation>
    </message>
    <message>
        <source>Correction tables (VDMA 24422)</source>
        <translation>Korrekturtabellen (VDMA 24422)</translation>
    </message>
    <message>
        <source>Cavitation by IEC 60534-8-4</source>
        <translation>Kavitation nach IEC 60534-8-4</translation>
    </message>
    <message>
        <source>yes: past the method&apos;s onset</source>
        <translation>ja: jenseits des Kavitationsbeginns des Verfahrens</translation>
    </message>
    <message>
        <source>no: below the method&apos;s onset</source>
        <translation>nein: unter dem Kavitationsbeginn des Verfahrens</translation>
    </message>
    <message>
        <source>Why the two differ</source>
        <translation>Warum die beiden abweichen</translation>
    </message>
    <message>
        <source>The tables add empirical corrections per size to a level whose cavitation starts at x = z, while IEC 60534-8-4 works the sound power out from the jet, starts cavitation at xFzp1 and takes the pipe wall&apos;s loss to a point 1 m outside it.</source>
        <translation>Die Tabellen fügen einem Pegel, dessen Kavitation bei x = z beginnt, empirische Korrekturen je Nennweite hinzu, während IEC 60534-8-4 die Schallleistung aus dem Strahl berechnet, die Kavitation bei xFzp1 beginnen lässt und die Dämmung der Rohrwand bis zu einem Punkt 1 m außerhalb berücksichtigt.</translation>
    </message>
    <message>
        <source>Cv = Kv / 0.865, the one conversion the whole program uses</source>
        <translation>Cv = Kv / 0.865, die eine Umrechnung, die das ganze Programm verwendet</translation>
    </message>
    <message>
        <source>cavitation</source>
        <translation>Kavitation</translation>
    </message>
    <message>
        <source>heavy cavitation</source>
        <translation>starke Kavitation</translation>
    </message>
    <message>
        <source>The rows&apos; cavitation words</source>
        <translation>Kavitationshinweis der Zeilen</translation>
    </message>
    <message>
        <source>The valve&apos;s texts cannot be read: %1.</source>
        <translation>Die Texte des Ventils sind nicht lesbar: %1.</translation>
    </message>
    <message>
        <source>Duty read from rounded texts</source>
        <translation>Auslegungsdaten aus gerundeten Texten gelesen</translation>
    </message>
    <message>
        <source>read back from the valve&apos;s rounded texts: it may differ from the duty the valve was sized for</source>
        <translation>aus den gerundeten Texten des Ventils zurückgelesen: sie können von den Daten abweichen, mit denen das Ventil ausgelegt wurde</translation>
    </message>
    <message>
        <source>Project: %1</source>
        <translation>Projekt: %1</translation>
    </message>
    <message>
        <source>Valve: %1</source>
        <translation>Ventil: %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>entered as %1</source>
        <translation>eingegeben als %1</translation>
    </message>
    <message>
        <source>entry %1 of the Kv table of DN %2</source>
        <translation>Eintrag %1 der Kv-Tabelle für DN %2</translation>
    </message>
    <message>
        <source>Kv at that opening</source>
        <translation>Kv-Wert bei dieser Handrad­stellung</translation>
    </message>
    <message>
        <source>Table opening below</source>
        <translation>Handrad­stellung der Tabelle darunter</translation>
    </message>
    <message>
        <source>Table opening above</source>
        <translation>Handrad­stellung der Tabelle darüber</translation>
    </message>
    <message>
        <source>entered as %1, a gauge pressure: plus the standard atmosphere 1.01325 bar</source>
        <translation>eingegeben als %1, ein Überdruck: zuzüglich der Normatmosphäre 1,01325 bar</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>a setting of the balancing</source>
        <translation>Einstellung des Abgleichs</translation>
    </message>
    <message>
        <source>Mean temperature</source>
        <translation>Mittlere Temperatur</translation>
    </message>
    <message>
        <source>Specific heat capacity</source>
        <translation>Spezifische Wärmekapazität</translation>
    </message>
    <message>
        <source>IAPWS-IF97 region 1 at T_m and p1</source>
        <translation>IAPWS-IF97 Bereich 1 bei T_m und p1</translation>
    </message>
    <message>
        <source>Density</source>
        <translation>Dichte</translation>
    </message>
    <message>
        <source>saturated liquid water at T_m (IAPWS)</source>
        <translation>gesättigtes flüssiges Wasser bei T_m (IAPWS)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Anlage</translation>
    </message>
    <message>
        <source>Supply temperature</source>
        <translation>Vorlauftemperatur</translation>
    </message>
    <message>
        <source>Return temperature</source>
        <translation>Rücklauftemperatur</translation>
    </message>
    <message>
        <source>Absolute inlet pressure at the valves</source>
        <translation>Absoluter Eingangsdruck an den Ventilen</translation>
    </message>
    <message>
        <source>Least drop of a balancing valve</source>
        <translation>Mindestdruckverlust eines Strangregulierventils</translation>
    </message>
    <message>
        <source>Header differential pressure</source>
        <translation>Differenzdruck am Verteiler</translation>
    </message>
    <message>
        <source>given: H = p_pump − Δp_common (the pump head entered)</source>
        <translation>vorgegeben: H = p_pump − Δp_common (die eingegebene Förderhöhe)</translation>
    </message>
    <message>
        <source>computed: H = D + Δp_min of the index circuit %1 (the largest D)</source>
        <translation>berechnet: H = D + Δp_min des ungünstigsten Strangs %1 (das größte D)</translation>
    </message>
    <message>
        <source>Common drop of plant and mains</source>
        <translation>Gemeinsamer Druckverlust von Erzeuger und Hauptleitungen</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Förderhöhe</translation>
    </message>
    <message>
        <source>Design flow</source>
        <translation>Auslegungsvolumenstrom</translation>
    </message>
    <message>
        <source>Heat load</source>
        <translation>Heizlast</translation>
    </message>
    <message>
        <source>Temperature difference</source>
        <translation>Temperaturdifferenz</translation>
    </message>
    <message>
        <source>no temperature difference</source>
        <translation>keine Temperaturdifferenz</translation>
    </message>
    <message>
        <source>Circuit drop without its valves</source>
        <translation>Druckverlust des Strangs ohne seine Ventile</translation>
    </message>
    <message>
        <source>entered (pipes, terminal unit, fittings)</source>
        <translation>eingegeben (Rohre, Verbraucher, Formteile)</translation>
    </message>
    <message>
        <source>Drop without the balancing valve</source>
        <translation>Druckverlust ohne Strangregulierventil</translation>
    </message>
    <message>
        <source>D = Δp_c (no control valve)</source>
        <translation>D = Δp_c (kein Regelventil)</translation>
    </message>
    <message>
        <source>Control valve Kvs</source>
        <translation>Kvs des Regelventils</translation>
    </message>
    <message>
        <source>Control valve drop, open</source>
        <translation>Druckverlust des offenen Regelventils</translation>
    </message>
    <message>
        <source>the recommendation for the valve&apos;s duty (balancing series)</source>
        <translation>die Empfehlung für den Betriebspunkt des Ventils (Baureihe Strangregulierventil)</translation>
    </message>
    <message>
        <source>the smallest size that passes the duty (none recommended)</source>
        <translation>die kleinste Größe, die den Betriebspunkt schafft (keine empfohlen)</translation>
    </message>
    <message>
        <source>fixed by the engineer</source>
        <translation>vom Planer vorgegeben</translation>
    </message>
    <message>
        <source>Balancing valve drop</source>
        <translation>Differenzdruck am Strangregulierventil</translation>
    </message>
    <message>
        <source>no size fits</source>
        <translation>keine Größe passt</translation>
    </message>
    <message>
        <source>Opening for Kv</source>
        <translation>Öffnung für Kv</translation>
    </message>
    <message>
        <source>Kv table of DN %1, linear</source>
        <translation>Kv-Tabelle von DN %1, linear</translation>
    </message>
    <message>
        <source>Handwheel setting</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>o rounded to 0.1, within 1.0 ... 9.0</source>
        <translation>o auf 0,1 gerundet, innerhalb 1,0 ... 9,0</translation>
    </message>
    <message>
        <source>Kv at the setting</source>
        <translation>Kv bei der Voreinstellung</translation>
    </message>
    <message>
        <source>Kv table of DN %1 at s, linear</source>
        <translation>Kv-Tabelle von DN %1 bei s, linear</translation>
    </message>
    <message>
        <source>Flow at the setting</source>
        <translation>Volumenstrom bei der Voreinstellung</translation>
    </message>
    <message>
        <source>Deviation from the design flow</source>
        <translation>Abweichung vom Auslegungsvolumenstrom</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>a setting: a warning beyond it</source>
        <translation>Einstellung: darüber hinaus eine Warnung</translation>
    </message>
    <message>
        <source>Control valve authority</source>
        <translation>Ventilautorität des Regelventils</translation>
    </message>
    <message>
        <source>Authority, warning below</source>
        <translation>Autorität, Warnung darunter</translation>
    </message>
    <message>
        <source>Authority, stronger warning below</source>
        <translation>Autorität, stärkere Warnung darunter</translation>
    </message>
    <message>
        <source>Circuit %1</source>
        <translation>Strang %1</translation>
    </message>
    <message>
        <source>Index circuit</source>
        <translation>Ungünstigster Strang</translation>
    </message>
    <message>
        <source>yes: the largest D of the system, which sets H</source>
        <translation>ja: das größte D der Anlage, es bestimmt H</translation>
    </message>
    <message>
        <source>no: its D lies below the largest</source>
        <translation>nein: sein D liegt unter dem größten</translation>
    </message>
    <message>
        <source>none: D ≥ H</source>
        <translation>keiner: D ≥ H</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Calculation sheet: circuit %1</source>
        <translation>Rechenblatt: Strang %1</translation>
    </message>
    <message>
        <source>The balancing valve&apos;s duty</source>
        <translation>Betriebspunkt des Strangregulierventils</translation>
    </message>
    <message>
        <source>the Kv table&apos;s lookup</source>
        <translation>Suche in der Kv-Tabelle</translation>
    </message>
    <message>
        <source>the valve cannot be set to it</source>
        <translation>das Ventil lässt sich nicht darauf einstellen</translation>
    </message>
    <message>
        <source>Minimum flow</source>
        <translation>Minimaler Volumenstrom</translation>
    </message>
    <message>
        <source>Maximum flow</source>
        <translation>Maximaler Volumenstrom</translation>
    </message>
    <message>
        <source>Kv at the minimum flow</source>
        <translation>Kv beim minimalen Volumenstrom</translation>
    </message>
    <message>
        <source>Kv at the maximum flow</source>
        <translation>Kv beim maximalen Volumenstrom</translation>
    </message>
    <message>
        <source>the circuit alone takes ΔP</source>
        <translation>der Kreis allein nimmt ΔP auf</translation>
    </message>
    <message>
        <source>Opening at the minimum flow</source>
        <translation>Öffnung beim minimalen Volumenstrom</translation>
    </message>
    <message>
        <source>Opening at the maximum flow</source>
        <translation>Öffnung beim maximalen Volumenstrom</translation>
    </message>
    <message>
        <source>Stroke at the minimum flow</source>
        <translation>Hub beim minimalen Volumenstrom</translation>
    </message>
    <message>
        <source>Stroke at the maximum flow</source>
        <translation>Hub beim maximalen Volumenstrom</translation>
    </message>
    <message>
        <source>Installed gain at the minimum flow</source>
        <translation>Betriebsverstärkung beim minimalen Volumenstrom</translation>
    </message>
    <message>
        <source>Installed gain at the maximum flow</source>
        <translation>Betriebsverstärkung beim maximalen Volumenstrom</translation>
    </message>
    <message>
        <source>The control valve in its circuit</source>
        <translation>Das Regelventil in seinem Kreis</translation>
    </message>
    <message>
        <source>Circuit pressure drop at the design flow</source>
        <translation>Druckverlust des Kreises beim Auslegungsvolumenstrom</translation>
    </message>
    <message>
        <source>entered: the coil, pipes and fittings in series</source>
        <translation>eingegeben: Register, Rohre und Formstücke in Reihe</translation>
    </message>
    <message>
        <source>Differential across valve and circuit</source>
        <translation>Differenzdruck über Ventil und Kreis</translation>
    </message>
    <message>
        <source>Kv fully open</source>
        <translation>Kv ganz geöffnet</translation>
    </message>
    <message>
        <source>the Kv table at setting 9.0</source>
        <translation>die Kv-Tabelle bei Einstellung 9,0</translation>
    </message>
    <message>
        <source>Drop across the fully open valve</source>
        <translation>Druckverlust am ganz geöffneten Ventil</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Ventilautorität</translation>
    </message>
    <message>
        <source>Flow fully open</source>
        <translation>Volumenstrom ganz geöffnet</translation>
    </message>
    <message>
        <source>Stroke at the design flow</source>
        <translation>Hub beim Auslegungsvolumenstrom</translation>
    </message>
    <message>
        <source>Installed gain at the design flow</source>
        <translation>Betriebsverstärkung beim Auslegungsvolumenstrom</translation>
    </message>
</context>
<context>
    <name>ChartDrawing</name>
    <message>
        <source>Kv (m³/h)</source>
        <translation>Kv (m³/h)</translation>
    </message>
    <message>
        <source>Opening (%)</source>
        <translation>Öffnung (%)</translation>
    </message>
    <message>
        <source>Handwheel setting</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>  •  recommended: DN %1 at %2</source>
        <translation>  •  empfohlen: DN %1 bei %2</translation>
    </message>
    <message>
        <source>  •  no size within the recommended settings</source>
        <translation>  •  keine Nennweite im empfohlenen Einstellbereich</translation>
    </message>
    <message>
        <source>  •  no size can pass it</source>
        <translation>  •  keine Nennweite schafft diesen Volumenstrom</translation>
    </message>
    <message>
        <source>recommended</source>
        <translation>empfohlen</translation>
    </message>
    <message>
        <source>DN %1 at %2</source>
        <translation>DN %1 bei %2</translation>
    </message>
    <message>
        <source>, Cv %1</source>
        <translation>, Cv %1</translation>
    </message>
    <message>
        <source>Required %1</source>
        <translation>Erforderlich: %1</translation>
    </message>
    <message>
        <source>  •  no size recommended: %1</source>
        <translation>  •  keine Nennweite empfohlen: %1</translation>
    </message>
    <message>
        <source>DN %1 in its circuit, authority %2</source>
        <translation>DN %1 in seinem Kreis, Ventilautorität %2</translation>
    </message>
    <message>
        <source>min.</source>
        <translation>min.</translation>
    </message>
    <message>
        <source>min. flow: below the first measured Kv</source>
        <translation>min. Volumenstrom: unter dem kleinsten gemessenen Kv</translation>
    </message>
    <message>
        <source>design</source>
        <translation>Auslegung</translation>
    </message>
    <message>
        <source>max.</source>
        <translation>max.</translation>
    </message>
    <message>
        <source>max. flow: beyond fully open</source>
        <translation>max. Volumenstrom: über ganz geöffnet hinaus</translation>
    </message>
    <message>
        <source>installed: flow, % of fully open</source>
        <translation>Betriebskennlinie: Volumenstrom, % von ganz geöffnet</translation>
    </message>
    <message>
        <source>inherent: Kv, % of Kvs</source>
        <translation>Grundkennlinie: Kv, % von Kvs</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: quelm [PROJECT.qlm] [/Embedding]
       quelm /Unregister
       quelm --version | --help

Quelm Valves, sizing and selection of water valves.

  PROJECT.qlm               the file to open, a valve list (.qlm) or a project
                            (.qvp); further names are ignored
  /Embedding, /Automation   start without the title picture
  /Unregister, /Unregserver remove this user&apos;s file-type registration and the
                            program&apos;s settings, then end
  --version                 print the program&apos;s version and end
  -h, --help                print this text and end

Switches start with &quot;/&quot; or &quot;-&quot; and may be written in any letter case; others
are ignored. A path that names an existing file or folder is always a path.
</source>
        <translation>Aufruf: quelm [PROJEKT.qlm] [/Embedding]
       quelm /Unregister
       quelm --version | --help

Quelm Valves, Auslegung und Auswahl von Wasserventilen.

  PROJEKT.qlm               die zu öffnende Datei, eine Ventilliste (.qlm) oder ein
                            Projekt (.qvp); weitere Namen werden übergangen
  /Embedding, /Automation   ohne Startbild starten
  /Unregister, /Unregserver die Dateityp-Registrierung dieses Benutzers und die
                            Einstellungen des Programms entfernen, dann enden
  --version                 die Version des Programms ausgeben und enden
  -h, --help                diesen Text ausgeben und enden

Schalter beginnen mit &quot;/&quot; oder &quot;-&quot; und dürfen in beliebiger Groß- und Kleinschreibung
stehen; andere werden übergangen. Ein Pfad, der eine vorhandene Datei oder einen
Ordner nennt, ist immer ein Pfad.
</translation>
    </message>
</context>
<context>
    <name>CommandTable</name>
    <message>
        <source>Create a new document</source>
        <translation>Erstellt ein neues Dokument</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Öffnet ein vorhandenes Dokument</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Speichert das aktive Dokument</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save the active document with a new name</source>
        <translation>Speichert das aktive Dokument unter einem neuen Namen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Druckt das aktive Dokument</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Zeigt ganze Seiten an</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Seitenansicht</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Ändert den Drucker und die Druckoptionen</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Druckeinrichtung</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Beendet das Programm; fragt, ob Dokumente gespeichert werden sollen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Blendet die Symbolleiste ein oder aus</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Symbolleiste ein/aus</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Blendet die Statusleiste ein oder aus</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Statusleiste ein/aus</translation>
    </message>
    <message>
        <source>Displays program help</source>
        <translation>Zeigt die Programmhilfe an</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Zeigt Programminformationen, Versionsnummer und Copyright an</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Cut the selection and put it on the Clipboard</source>
        <translation>Schneidet die Auswahl aus und legt sie in die Zwischenablage</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Kopiert die Auswahl in die Zwischenablage</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Insert Clipboard contents</source>
        <translation>Fügt den Inhalt der Zwischenablage ein</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <translation>Macht die letzte Aktion rückgängig</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo the previously undone action</source>
        <translation>Stellt die zuletzt rückgängig gemachte Aktion wieder her</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Size the selected valve again and replace it</source>
        <translation>Legt das ausgewählte Ventil neu aus und ersetzt es</translation>
    </message>
    <message>
        <source>Edit valve</source>
        <translation>Ventil bearbeiten</translation>
    </message>
    <message>
        <source>Edit the note of the selected valve</source>
        <translation>Bearbeitet die Bemerkung zum ausgewählten Ventil</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Bemerkung</translation>
    </message>
    <message>
        <source>Write the valve list to a CSV file or an Excel workbook</source>
        <translation>Schreibt die Ventilliste in eine CSV-Datei oder eine Excel-Arbeitsmappe</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Switch to the next window pane</source>
        <translation>Wechselt zum nächsten Fensterbereich</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Nächster Bereich</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane</source>
        <translation>Wechselt zum vorherigen Fensterbereich</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Vorheriger Bereich</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Öffnet dieses Dokument</translation>
    </message>
    <message>
        <source>Show how the figures of the selected valve are worked out</source>
        <translation>Zeigt, wie die Werte des ausgewählten Ventils berechnet werden</translation>
    </message>
    <message>
        <source>Calculation sheet</source>
        <translation>Rechenblatt</translation>
    </message>
    <message>
        <source>Edit the project&apos;s name, client, engineer and revision, and your contact block</source>
        <translation>Name, Auftraggeber, Bearbeiter und Revision des Projekts und Ihren Adressblock bearbeiten</translation>
    </message>
    <message>
        <source>Project data</source>
        <translation>Projektdaten</translation>
    </message>
    <message>
        <source>Balance the project&apos;s circuits: valve sizes, settings and the pump head</source>
        <translation>Die Stränge des Projekts abgleichen: Ventilgrößen, Voreinstellungen und Förderhöhe</translation>
    </message>
    <message>
        <source>Balance circuits</source>
        <translation>Hydraulischer Abgleich</translation>
    </message>
</context>
<context>
    <name>DataExchange</name>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte geben Sie eine Zahl ein.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Bitte geben Sie eine Zahl zwischen %1 und %2 ein.</translation>
    </message>
    <message>
        <source>Please enter no more than %1 characters.</source>
        <translation>Bitte geben Sie höchstens %1 Zeichen ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; reads as thousands. Please type it without points: &quot;%2&quot;.</source>
        <translation>„%1“ wird als Tausender gelesen. Bitte ohne Punkte eingeben: „%2“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can be read two ways. Please type &quot;%2&quot; (without a thousands point) or &quot;%3&quot; (with a decimal comma).</source>
        <translation>„%1“ ist mehrdeutig. Bitte „%2“ (ohne Tausenderpunkt) oder „%3“ (mit Dezimalkomma) eingeben.</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>MissingManual</name>
    <message>
        <source>The manual %1 was not found in %2.</source>
        <translation>Das Handbuch %1 wurde in %2 nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>RecordText</name>
    <message>
        <source>cavitation</source>
        <translation>Kavitation</translation>
    </message>
    <message>
        <source>heavy cavitation</source>
        <translation>starke Kavitation</translation>
    </message>
    <message>
        <source>Valve %1</source>
        <translation>Ventil %1</translation>
    </message>
    <message>
        <source>no data</source>
        <translation>keine Daten</translation>
    </message>
</context>
<context>
    <name>ReportPages</name>
    <message>
        <source>Failed to start print job.</source>
        <translation>Der Druckauftrag konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Failed to print the document.</source>
        <translation>Das Dokument konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>Translations</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>The German texts could not be loaded; showing English.</source>
        <translation>Die deutschen Texte lassen sich nicht laden; das Programm zeigt Englisch.</translation>
    </message>
</context>
<context>
    <name>ValveListUndo</name>
    <message>
        <source>Edit notes</source>
        <translation>Bemerkung bearbeiten</translation>
    </message>
    <message>
        <source>Replace valve</source>
        <translation>Ventil ersetzen</translation>
    </message>
</context>
<context>
    <name>CircuitWarning</name>
    <message>
        <source>the pump head is too low for circuit %1</source>
        <translation>die Förderhöhe ist für Strang %1 zu gering</translation>
    </message>
    <message>
        <source>no balancing valve size can pass Kv %1</source>
        <translation>keine Ventilgröße kann Kv %1 durchlassen</translation>
    </message>
    <message>
        <source>the given size cannot pass Kv %1</source>
        <translation>die vorgegebene Größe kann Kv %1 nicht durchlassen</translation>
    </message>
    <message>
        <source>the balancing valve takes %1 kPa, less than the least %2 kPa</source>
        <translation>das Strangregulierventil nimmt %1 kPa, weniger als die mindestens nötigen %2 kPa</translation>
    </message>
    <message>
        <source>no noise check: a drop of %1 kPa lies beyond the noise method at this inlet pressure and temperature</source>
        <translation>keine Geräuschprüfung: ein Druckverlust von %1 kPa liegt bei diesem Eingangsdruck und dieser Temperatur außerhalb des Geräuschverfahrens</translation>
    </message>
    <message>
        <source>the flow at the setting is %1 % off the design flow (tolerance %2 %)</source>
        <translation>der Volumenstrom bei der Voreinstellung weicht %1 % vom Auslegungsvolumenstrom ab (Toleranz %2 %)</translation>
    </message>
    <message>
        <source>control valve authority %1 is below %2</source>
        <translation>Ventilautorität des Regelventils %1 liegt unter %2</translation>
    </message>
    <message>
        <source>control valve authority %1 is far too low (below %2)</source>
        <translation>Ventilautorität des Regelventils %1 ist viel zu gering (unter %2)</translation>
    </message>
    <message>
        <source>coarse setting</source>
        <translation>grobe Einstellung</translation>
    </message>
    <message>
        <source>little reserve</source>
        <translation>wenig Reserve</translation>
    </message>
    <message>
        <source>cavitation</source>
        <translation>Kavitation</translation>
    </message>
    <message>
        <source>heavy cavitation</source>
        <translation>starke Kavitation</translation>
    </message>
    <message>
        <source>noise 35 dB(A) or more</source>
        <translation>Geräusch 35 dB(A) oder mehr</translation>
    </message>
    <message>
        <source>no noise data</source>
        <translation>keine Geräuschdaten</translation>
    </message>
    <message>
        <source>The water boils at the valves: the inlet pressure %1 bar abs is not above the vapour pressure of the water at the supply temperature %2 C. Raise the inlet pressure or lower the supply temperature.</source>
        <translation>Das Wasser siedet an den Ventilen: Der Eingangsdruck %1 bar abs liegt nicht über dem Dampfdruck des Wassers bei der Vorlauftemperatur %2 °C. Erhöhen Sie den Eingangsdruck oder senken Sie die Vorlauftemperatur.</translation>
    </message>
</context>
<context>
    <name>CircuitTable</name>
    <message>
        <source>Edit circuit</source>
        <translation>Strang bearbeiten</translation>
    </message>
    <message>
        <source>Remove circuits</source>
        <translation>Stränge entfernen</translation>
    </message>
    <message>
        <source>Change system data</source>
        <translation>Anlagendaten ändern</translation>
    </message>
    <message>
        <source>Circuit</source>
        <translation>Strang</translation>
    </message>
    <message>
        <source>Flow m3/h</source>
        <translation>Volumenstrom m³/h</translation>
    </message>
    <message>
        <source>Heat load W</source>
        <translation>Heizlast W</translation>
    </message>
    <message>
        <source>ΔT K</source>
        <translation>ΔT K</translation>
    </message>
    <message>
        <source>Drop kPa</source>
        <translation>Druckverlust kPa</translation>
    </message>
    <message>
        <source>Kvs</source>
        <translation>Kvs</translation>
    </message>
    <message>
        <source>Fixed DN</source>
        <translation>DN vorgegeben</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Valve kPa</source>
        <translation>Ventil kPa</translation>
    </message>
    <message>
        <source>Kv</source>
        <translation>Kv</translation>
    </message>
    <message>
        <source>DN</source>
        <translation>DN</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>At setting m3/h</source>
        <translation>Bei Voreinst. m³/h</translation>
    </message>
    <message>
        <source>Dev. %</source>
        <translation>Abw. %</translation>
    </message>
    <message>
        <source>Authority</source>
        <translation>Autorität</translation>
    </message>
    <message>
        <source>Cavitation</source>
        <translation>Kavitation</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Row %1, %2: %3</source>
        <translation>Zeile %1, %2: %3</translation>
    </message>
    <message>
        <source>Level dB(A)</source>
        <translation>Pegel dB(A)</translation>
    </message>
</context>
<context>
    <name>CCircuitsWindow</name>
    <message>
        <source>Balance circuits</source>
        <translation>Hydraulischer Abgleich</translation>
    </message>
    <message>
        <source>&amp;Balance</source>
        <translation>&amp;Abgleichen</translation>
    </message>
    <message>
        <source>&amp;Insert row</source>
        <translation>Zeile &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Remove rows</source>
        <translation>Zeilen en&amp;tfernen</translation>
    </message>
    <message>
        <source>&amp;Paste rows</source>
        <translation>Zeilen ein&amp;fügen</translation>
    </message>
    <message>
        <source>I&amp;mport CSV...</source>
        <translation>CSV i&amp;mportieren...</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>R&amp;edo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Anlage</translation>
    </message>
    <message>
        <source> bar abs</source>
        <translation> bar abs</translation>
    </message>
    <message>
        <source>Pump head given</source>
        <translation>Förderhöhe vorgegeben</translation>
    </message>
    <message>
        <source>Noise check</source>
        <translation>Geräuschprüfung</translation>
    </message>
    <message>
        <source>Supply temperature</source>
        <translation>Vorlauftemperatur</translation>
    </message>
    <message>
        <source>Return temperature</source>
        <translation>Rücklauftemperatur</translation>
    </message>
    <message>
        <source>Inlet pressure at the valves</source>
        <translation>Eingangsdruck an den Ventilen</translation>
    </message>
    <message>
        <source>Δp min of a valve</source>
        <translation>Δp min eines Ventils</translation>
    </message>
    <message>
        <source>Tolerance</source>
        <translation>Toleranz</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Förderhöhe</translation>
    </message>
    <message>
        <source>Common drop (plant, mains)</source>
        <translation>Druckverlust Erzeuger/Netz</translation>
    </message>
    <message>
        <source>Not balanced yet.</source>
        <translation>Noch nicht abgeglichen.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Header differential pressure: %1 kPa
Pump head: %2 kPa
Total flow: %3 m3/h
Index circuit: %4</source>
        <translation>Differenzdruck am Verteiler: %1 kPa
Förderhöhe: %2 kPa
Gesamtvolumenstrom: %3 m³/h
Ungünstigster Strang: %4</translation>
    </message>
    <message>
        <source>Nothing was pasted: %1</source>
        <translation>Nichts wurde eingefügt: %1</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Nichts wurde importiert: %1</translation>
    </message>
    <message>
        <source>Import circuits</source>
        <translation>Stränge importieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Paste circuits</source>
        <translation>Stränge einfügen</translation>
    </message>
    <message>
        <source>Edit circuits</source>
        <translation>Stränge bearbeiten</translation>
    </message>
    <message>
        <source>Circuit %1</source>
        <translation>Strang %1</translation>
    </message>
    <message>
        <source>Insert circuit</source>
        <translation>Strang einfügen</translation>
    </message>
    <message>
        <source>&amp;Add valves to list</source>
        <translation>Ventile in die &amp;Liste</translation>
    </message>
    <message>
        <source>None of these circuits has a balancing valve.</source>
        <translation>Keiner dieser Stränge hat ein Strangregulierventil.</translation>
    </message>
    <message>
        <source>Re&amp;port...</source>
        <translation>&amp;Nachweis...</translation>
    </message>
    <message>
        <source>Report as P&amp;DF...</source>
        <translation>Nachweis als P&amp;DF...</translation>
    </message>
    <message>
        <source>Report as PDF</source>
        <translation>Nachweis als PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be written to %1. %2</source>
        <translation>Der Nachweis konnte nicht nach %1 geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Calculation &amp;sheet...</source>
        <translation>Rechen&amp;blatt...</translation>
    </message>
</context>
<context>
    <name>BalancingReport</name>
    <message>
        <source>Proof of hydraulic balancing</source>
        <translation>Nachweis des hydraulischen Abgleichs</translation>
    </message>
    <message>
        <source>Method: B (room-by-room heat loads are the engineer&apos;s input)</source>
        <translation>Verfahren B (raumweise Heizlast als Eingabe des Planers)</translation>
    </message>
    <message>
        <source>Supply temperature: %1 °C</source>
        <translation>Vorlauftemperatur: %1 °C</translation>
    </message>
    <message>
        <source>Return temperature: %1 °C</source>
        <translation>Rücklauftemperatur: %1 °C</translation>
    </message>
    <message>
        <source>Total flow: %1 m3/h</source>
        <translation>Gesamtvolumenstrom: %1 m³/h</translation>
    </message>
    <message>
        <source>Header differential pressure: %1 kPa (from the pump head given)</source>
        <translation>Differenzdruck am Verteiler: %1 kPa (aus der vorgegebenen Förderhöhe)</translation>
    </message>
    <message>
        <source>Header differential pressure: %1 kPa (index circuit and least valve drop %2 kPa)</source>
        <translation>Differenzdruck am Verteiler: %1 kPa (Indexkreis und Mindestdruckverlust am Ventil %2 kPa)</translation>
    </message>
    <message>
        <source>Pump head: %1 kPa = %2 m of head (common drop %3 kPa)</source>
        <translation>Förderhöhe: %1 kPa = %2 m Wassersäule (gemeinsamer Druckverlust %3 kPa)</translation>
    </message>
    <message>
        <source>* Index circuit: %1 (the largest drop without its balancing valve)</source>
        <translation>* Ungünstigster Strang: %1 (größter Druckverlust ohne sein Strangregulierventil)</translation>
    </message>
</context>
<context>
    <name>WorkbookByCli</name>
    <message>
        <source>Exporting the valve list as a workbook...</source>
        <translation>Die Ventilliste wird als Arbeitsmappe exportiert...</translation>
    </message>
</context>
<context>
    <name>ValveChartRequest</name>
    <message>
        <source>no size and Kv to show</source>
        <translation>keine Nennweite und kein Kv-Wert zum Anzeigen</translation>
    </message>
    <message>
        <source>DN %1, opening %2, Kv %3 m³/h</source>
        <translation>DN %1, Voreinstellung %2, Kv %3 m³/h</translation>
    </message>
    <message>
        <source>, Cv %1</source>
        <translation>, Cv %1</translation>
    </message>
    <message>
        <source>DN %1, opening %2, Kv %3 m³/h</source>
        <comment>control series</comment>
        <translation>DN %1, Öffnung %2, Kv %3 m³/h</translation>
    </message>
</context>
<context>
    <name>ControlValve</name>
    <message>
        <source>control valve authority %1 is below %2</source>
        <translation>Ventilautorität des Regelventils %1 liegt unter %2</translation>
    </message>
    <message>
        <source>control valve authority %1 is far too low (below %2)</source>
        <translation>Ventilautorität des Regelventils %1 ist viel zu gering (unter %2)</translation>
    </message>
    <message>
        <source>the minimum flow needs Kv %1, below the first measured Kv %2: the valve controls on its seat</source>
        <translation>der minimale Volumenstrom braucht Kv %1, weniger als der kleinste gemessene Kv %2: das Ventil regelt auf seinem Sitz</translation>
    </message>
    <message>
        <source>the minimum flow needs %1 of the stroke, less than %2</source>
        <translation>der minimale Volumenstrom braucht %1 des Hubs, weniger als %2</translation>
    </message>
    <message>
        <source>the design flow needs %1 of the stroke, less than %2</source>
        <translation>der Auslegungsvolumenstrom braucht %1 des Hubs, weniger als %2</translation>
    </message>
    <message>
        <source>the design flow needs %1 of the stroke, more than %2: no reserve</source>
        <translation>der Auslegungsvolumenstrom braucht %1 des Hubs, mehr als %2: keine Reserve</translation>
    </message>
    <message>
        <source>the maximum flow needs %1 of the stroke, more than %2: no reserve</source>
        <translation>der maximale Volumenstrom braucht %1 des Hubs, mehr als %2: keine Reserve</translation>
    </message>
    <message>
        <source>the maximum flow is more than the %1 the fully open valve passes in this circuit</source>
        <translation>der maximale Volumenstrom ist größer als die %1, die das ganz geöffnete Ventil in diesem Kreis durchlässt</translation>
    </message>
    <message>
        <source>installed gain %1 at the minimum flow lies outside %2 to %3</source>
        <translation>Betriebsverstärkung %1 beim minimalen Volumenstrom liegt außerhalb von %2 bis %3</translation>
    </message>
    <message>
        <source>installed gain %1 at the design flow lies outside %2 to %3</source>
        <translation>Betriebsverstärkung %1 beim Auslegungsvolumenstrom liegt außerhalb von %2 bis %3</translation>
    </message>
    <message>
        <source>installed gain %1 at the maximum flow lies outside %2 to %3</source>
        <translation>Betriebsverstärkung %1 beim maximalen Volumenstrom liegt außerhalb von %2 bis %3</translation>
    </message>
    <message>
        <source>the installed gain varies by a factor of %1 over the load range (more than %2)</source>
        <translation>die Betriebsverstärkung ändert sich über den Lastbereich um den Faktor %1 (mehr als %2)</translation>
    </message>
    <message>
        <source>no size keeps its installed openings within %1 to %2 of the stroke without cavitation, choked flow or noise of 35 dB(A) or more; the nearest is DN %3: %4</source>
        <translation>keine Größe hält ihre Öffnungen im Betrieb zwischen %1 und %2 des Hubs ohne Kavitation, verblockte Strömung oder Geräusch von 35 dB(A) oder mehr; am nächsten kommt DN %3: %4</translation>
    </message>
    <message>
        <source>no size keeps its installed openings within %1 to %2 of the stroke; the nearest is DN %3: %4</source>
        <translation>keine Größe hält ihre Öffnungen im Betrieb zwischen %1 und %2 des Hubs; am nächsten kommt DN %3: %4</translation>
    </message>
</context>
</TS>
