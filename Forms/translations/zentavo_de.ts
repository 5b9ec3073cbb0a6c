<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Forms::DateField</name>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>Choose the date on a calendar</source>
        <translation>Datum im Kalender wählen</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>Forms::PlanWindow</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridian</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Mann</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Frau</translation>
    </message>
    <message>
        <source>Day, hour read</source>
        <translation>Gelesener Tag, Stunde</translation>
    </message>
    <message>
        <source>Na Jia</source>
        <translation>Na Jia</translation>
    </message>
    <message>
        <source>Na Zi</source>
        <translation>Na Zi</translation>
    </message>
    <message>
        <source>Ling Gui</source>
        <translation>Ling Gui</translation>
    </message>
    <message>
        <source>Fei Teng</source>
        <translation>Fei Teng</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>In den Kalender aufnehmen</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <source>Point or meridian</source>
        <translation>Punkt oder Meridian</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>Date of the plan</source>
        <translation>Datum des Plans</translation>
    </message>
    <message>
        <source>Time &amp;kept by:</source>
        <translation>Zeit&amp;basis:</translation>
    </message>
    <message>
        <source>Time kept by</source>
        <translation>Zeitbasis</translation>
    </message>
    <message>
        <source>Time and place…</source>
        <translation>Zeit und Ort…</translation>
    </message>
    <message>
        <source>Stem method: part&amp;ner days</source>
        <translation>Stamm-Methode: Partner&amp;tage</translation>
    </message>
    <message>
        <source>Stem method: a closed hour takes its partner day&apos;s point</source>
        <translation>Stamm-Methode: eine geschlossene Stunde nimmt den Punkt ihres Partnertages</translation>
    </message>
    <message>
        <source>The day&apos;s p&amp;lan</source>
        <translation>Tages&amp;plan</translation>
    </message>
    <message>
        <source>&amp;When is it open?</source>
        <translation>&amp;Wann ist er offen?</translation>
    </message>
    <message>
        <source>The day as a wh&amp;eel</source>
        <translation>Der Tag als &amp;Rad</translation>
    </message>
    <message>
        <source>The day&apos;s plan</source>
        <translation>Tagesplan</translation>
    </message>
    <message>
        <source>When the point is open</source>
        <translation>Wann der Punkt offen ist</translation>
    </message>
    <message>
        <source>Open point (the chart)</source>
        <translation>Offener Punkt (die Karte)</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Ab</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Method:</source>
        <translation>&amp;Methode:</translation>
    </message>
    <message>
        <source>P&amp;oint:</source>
        <translation>P&amp;unkt:</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <translation>&amp;Ab:</translation>
    </message>
    <message>
        <source>D&amp;ays:</source>
        <translation>Ta&amp;ge:</translation>
    </message>
    <message>
        <source>Add to &amp;calendar…</source>
        <translation>In den &amp;Kalender…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Druck&amp;en…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Method on the wheel</source>
        <translation>Methode auf dem Rad</translation>
    </message>
    <message>
        <source>Method on the w&amp;heel:</source>
        <translation>Met&amp;hode auf dem Rad:</translation>
    </message>
    <message>
        <source>, now</source>
        <translation>, jetzt</translation>
    </message>
</context>
<context>
    <name>Forms::TimePlaceWindow</name>
    <message>
        <source>Time and place</source>
        <translation>Zeit und Ort</translation>
    </message>
    <message>
        <source>Time &amp;kept by:</source>
        <translation>Zeit&amp;basis:</translation>
    </message>
    <message>
        <source>Time kept by</source>
        <translation>Zeitbasis</translation>
    </message>
    <message>
        <source>Time &amp;zone:</source>
        <translation>Zeit&amp;zone:</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zeitzone</translation>
    </message>
    <message>
        <source>&amp;Longitude:</source>
        <translation>&amp;Längengrad:</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Degrees east or west: 13.4, 3.7W, 13,4 or 13°24&apos;E; empty for the estimate</source>
        <translation>Grad Ost oder West: 13.4, 3.7W, 13,4 oder 13°24&apos;E; leer für die Schätzung</translation>
    </message>
    <message>
        <source>L&amp;anguage:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Sprache des Systems</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>&amp;Vergessen</translation>
    </message>
    <message>
        <source>Removes the choices kept: the program follows the system&apos;s clock again</source>
        <translation>Entfernt die gespeicherte Auswahl: das Programm folgt wieder der Uhr des Systems</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>YEAR</source>
        <translation>JAHR</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Time, hours and minutes</source>
        <translation>Uhrzeit, Stunden und Minuten</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Frau</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NEU</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Mann</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>MONAT</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>TAG</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>INFO</translation>
    </message>
    <message>
        <source>A hand holding an acupuncture needle upright on a fingertip</source>
        <translation>Eine Hand, die eine Akupunkturnadel senkrecht auf eine Fingerspitze hält</translation>
    </message>
    <message>
        <source>Time followed</source>
        <translation>Befolgte Zeit</translation>
    </message>
    <message>
        <source>Time and place…</source>
        <translation>Zeit und Ort…</translation>
    </message>
    <message>
        <source>Plan…</source>
        <translation>Plan…</translation>
    </message>
    <message>
        <source>Time and place (Ctrl+T)</source>
        <translation>Zeit und Ort (Strg+T)</translation>
    </message>
    <message>
        <source>The day&apos;s plan and when a point opens (Ctrl+L)</source>
        <translation>Der Tagesplan und wann ein Punkt öffnet (Strg+L)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>left hand</source>
        <translation>linke Hand</translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation>Meridian - </translation>
    </message>
    <message>
        <source>zentavo - </source>
        <translation>zentavo - </translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>rechte Hand</translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation>Meridian - </translation>
    </message>
    <message>
        <source>zentavo - </source>
        <translation>zentavo - </translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>left hand</source>
        <translation>linke Hand</translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation>Meridian - </translation>
    </message>
    <message>
        <source>zentavo -</source>
        <translation>zentavo -</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>rechte Hand</translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation>Meridian - </translation>
    </message>
    <message>
        <source>zentavo -  </source>
        <translation>zentavo -  </translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Zentavo About</source>
        <translation>Über Zentavo</translation>
    </message>
    <message>
        <source>About Zentavo</source>
        <translation>Über Zentavo</translation>
    </message>
    <message>
        <source>This method is a treatment of its own. It does not take the state
of the disease into account: the moment alone decides the point.
Treatment uses a single needle, inserted at the one point that is
open at that moment according to the activity of the meridians.
At an open point energy is exchanged. Energy that is in surplus
leaves the body, and energy that is missing enters it, so that
the organism as a whole comes into balance, not one part alone.
The needle is inserted perpendicularly to the skin and is left
in the point for 20 to 30 minutes. Zentavo finds that point for
the date, the time and the sex of the patient.

                                www.zentavo.example</source>
        <translation>Diese Methode ist eine Behandlung eigener Art. Sie berücksichtigt
nicht den Zustand der Krankheit: allein der Zeitpunkt bestimmt den Punkt.
Behandelt wird mit einer einzigen Nadel, gesetzt in den einen Punkt,
der zu diesem Zeitpunkt nach der Aktivität der Meridiane offen ist.
An einem offenen Punkt wird Energie ausgetauscht. Überschüssige Energie
verlässt den Körper, und fehlende Energie tritt in ihn ein, sodass der
Organismus als Ganzes ins Gleichgewicht kommt, nicht nur ein Teil.
Die Nadel wird senkrecht zur Haut gesetzt und bleibt 20 bis 30 Minuten
im Punkt. Zentavo findet diesen Punkt für das Datum, die Uhrzeit und
das Geschlecht des Patienten.

                                www.zentavo.example</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
