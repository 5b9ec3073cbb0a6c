<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Forms::DateField</name>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-DD</translation>
    </message>
    <message>
        <source>Choose the date on a calendar</source>
        <translation>Elegir la fecha en un calendario</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
</context>
<context>
    <name>Forms::PlanWindow</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Horario</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Meridiano</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>Day, hour read</source>
        <translation>Día y hora leídos</translation>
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
        <translation>Función</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Añadir al calendario</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Archivos iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>Point or meridian</source>
        <translation>Punto o meridiano</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Fecha:</translation>
    </message>
    <message>
        <source>Date of the plan</source>
        <translation>Fecha del plan</translation>
    </message>
    <message>
        <source>Time &amp;kept by:</source>
        <translation>Hora &amp;según:</translation>
    </message>
    <message>
        <source>Time kept by</source>
        <translation>Hora según</translation>
    </message>
    <message>
        <source>Time and place…</source>
        <translation>Hora y lugar…</translation>
    </message>
    <message>
        <source>Stem method: part&amp;ner days</source>
        <translation>Método de los troncos: días &amp;asociados</translation>
    </message>
    <message>
        <source>Stem method: a closed hour takes its partner day&apos;s point</source>
        <translation>Método de los troncos: una hora cerrada toma el punto de su día asociado</translation>
    </message>
    <message>
        <source>The day&apos;s p&amp;lan</source>
        <translation>El p&amp;lan del día</translation>
    </message>
    <message>
        <source>&amp;When is it open?</source>
        <translation>¿&amp;Cuándo está abierto?</translation>
    </message>
    <message>
        <source>The day as a wh&amp;eel</source>
        <translation>El día como &amp;rueda</translation>
    </message>
    <message>
        <source>The day&apos;s plan</source>
        <translation>El plan del día</translation>
    </message>
    <message>
        <source>When the point is open</source>
        <translation>Cuándo está abierto el punto</translation>
    </message>
    <message>
        <source>Open point (the chart)</source>
        <translation>Punto abierto (la lámina)</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Method:</source>
        <translation>&amp;Método:</translation>
    </message>
    <message>
        <source>P&amp;oint:</source>
        <translation>P&amp;unto:</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>D&amp;ays:</source>
        <translation>D&amp;ías:</translation>
    </message>
    <message>
        <source>Add to &amp;calendar…</source>
        <translation>Añadir al calendari&amp;o…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>Im&amp;primir…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Method on the wheel</source>
        <translation>Método en la rueda</translation>
    </message>
    <message>
        <source>Method on the w&amp;heel:</source>
        <translation>Método en la ru&amp;eda:</translation>
    </message>
    <message>
        <source>, now</source>
        <translation>, ahora</translation>
    </message>
</context>
<context>
    <name>Forms::TimePlaceWindow</name>
    <message>
        <source>Time and place</source>
        <translation>Hora y lugar</translation>
    </message>
    <message>
        <source>Time &amp;kept by:</source>
        <translation>Hora &amp;según:</translation>
    </message>
    <message>
        <source>Time kept by</source>
        <translation>Hora según</translation>
    </message>
    <message>
        <source>Time &amp;zone:</source>
        <translation>&amp;Zona horaria:</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>&amp;Longitude:</source>
        <translation>&amp;Longitud:</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Degrees east or west: 13.4, 3.7W, 13,4 or 13°24&apos;E; empty for the estimate</source>
        <translation>Grados este u oeste: 13.4, 3.7W, 13,4 o 13°24&apos;E; vacío para la estimación</translation>
    </message>
    <message>
        <source>L&amp;anguage:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>&amp;Olvidar</translation>
    </message>
    <message>
        <source>Removes the choices kept: the program follows the system&apos;s clock again</source>
        <translation>Quita las opciones guardadas: el programa vuelve a seguir el reloj del sistema</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Se produjo un error inesperado</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>YEAR</source>
        <translation>AÑO</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Time, hours and minutes</source>
        <translation>Hora, horas y minutos</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>HORA</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Mujer</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NUEVO</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Hombre</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>MES</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>DÍA</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>ACERCA DE</translation>
    </message>
    <message>
        <source>A hand holding an acupuncture needle upright on a fingertip</source>
        <translation>Una mano que sostiene una aguja de acupuntura vertical sobre la yema de un dedo</translation>
    </message>
    <message>
        <source>Time followed</source>
        <translation>Hora seguida</translation>
    </message>
    <message>
        <source>Time and place…</source>
        <translation>Hora y lugar…</translation>
    </message>
    <message>
        <source>Plan…</source>
        <translation>Plan…</translation>
    </message>
    <message>
        <source>Time and place (Ctrl+T)</source>
        <translation>Hora y lugar (Ctrl+T)</translation>
    </message>
    <message>
        <source>The day&apos;s plan and when a point opens (Ctrl+L)</source>
        <translation>El plan del día y cuándo se abre un punto (Ctrl+L)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>BACK</source>
        <translation>VOLVER</translation>
    </message>
    <message>
        <source>left hand</source>
        <translation>mano izquierda</translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation>meridiano - </translation>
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
        <translation>VOLVER</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>mano derecha</translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation>meridiano - </translation>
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
        <translation>VOLVER</translation>
    </message>
    <message>
        <source>left hand</source>
        <translation>mano izquierda</translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation>meridiano - </translation>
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
        <translation>VOLVER</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>mano derecha</translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation>meridiano - </translation>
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
        <translation>Acerca de Zentavo</translation>
    </message>
    <message>
        <source>About Zentavo</source>
        <translation>Acerca de Zentavo</translation>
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
        <translation>Este método es un tratamiento en sí mismo. No tiene en cuenta el
estado de la enfermedad: solo el momento decide el punto.
El tratamiento usa una sola aguja, insertada en el único punto que
está abierto en ese momento según la actividad de los meridianos.
En un punto abierto se intercambia energía. La energía que sobra
sale del cuerpo y la energía que falta entra en él, de modo que
el organismo entero se equilibra, no solo una de sus partes.
La aguja se inserta perpendicular a la piel y se deja en el
punto de 20 a 30 minutos. Zentavo encuentra ese punto para
la fecha, la hora y el sexo del paciente.

                                www.zentavo.example</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
