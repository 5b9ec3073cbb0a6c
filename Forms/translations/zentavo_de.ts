<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Forms::DateField</name>
    <message>
        <source>YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the date on a calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Forms::PlanWindow</name>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day, hour read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na Jia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Na Zi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ling Gui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fei Teng</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Role</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point or meridian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of the plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time &amp;kept by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time kept by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time and place…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stem method: part&amp;ner days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stem method: a closed hour takes its partner day&apos;s point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day&apos;s p&amp;lan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;When is it open?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day as a wh&amp;eel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day&apos;s plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the point is open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open point (the chart)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Method:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;oint:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;ays:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to &amp;calendar…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method on the wheel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method on the w&amp;heel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Forms::TimePlaceWindow</name>
    <message>
        <source>Time and place</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time &amp;kept by:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time kept by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time &amp;zone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Longitude:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Degrees east or west: 13.4, 3.7W, 13,4 or 13°24&apos;E; empty for the estimate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L&amp;anguage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removes the choices kept: the program follows the system&apos;s clock again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Zentavo  v1.0 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YEAR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time, hours and minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Woman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NEW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Man</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DAY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A hand holding an acupuncture needle upright on a fingertip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time and place…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plan…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time and place (Ctrl+T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The day&apos;s plan and when a point opens (Ctrl+L)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Zentavo v1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zentavo - </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Zentavo v1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zentavo - </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Zentavo v1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zentavo -</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Zentavo v1.0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BACK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zentavo -  </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Zentavo About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Zentavo</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
