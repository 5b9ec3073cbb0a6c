<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Forms::DateField</name>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>Choose the date on a calendar</source>
        <translation>Choisir la date sur un calendrier</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
</context>
<context>
    <name>Forms::PlanWindow</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Horaire</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>Méridien</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>Day, hour read</source>
        <translation>Jour, heure lus</translation>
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
        <translation>Rôle</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Ajouter au calendrier</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Fichiers iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>Point or meridian</source>
        <translation>Point ou méridien</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date :</translation>
    </message>
    <message>
        <source>Date of the plan</source>
        <translation>Date du plan</translation>
    </message>
    <message>
        <source>Time &amp;kept by:</source>
        <translation>Heure &amp;selon :</translation>
    </message>
    <message>
        <source>Time kept by</source>
        <translation>Heure selon</translation>
    </message>
    <message>
        <source>Time and place…</source>
        <translation>Heure et lieu…</translation>
    </message>
    <message>
        <source>Stem method: part&amp;ner days</source>
        <translation>Méthode des troncs : jours &amp;partenaires</translation>
    </message>
    <message>
        <source>Stem method: a closed hour takes its partner day&apos;s point</source>
        <translation>Méthode des troncs : une heure fermée prend le point de son jour partenaire</translation>
    </message>
    <message>
        <source>The day&apos;s p&amp;lan</source>
        <translation>Le p&amp;lan du jour</translation>
    </message>
    <message>
        <source>&amp;When is it open?</source>
        <translation>&amp;Quand est-il ouvert ?</translation>
    </message>
    <message>
        <source>The day as a wh&amp;eel</source>
        <translation>La journée en &amp;roue</translation>
    </message>
    <message>
        <source>The day&apos;s plan</source>
        <translation>Le plan du jour</translation>
    </message>
    <message>
        <source>When the point is open</source>
        <translation>Quand le point est ouvert</translation>
    </message>
    <message>
        <source>Open point (the chart)</source>
        <translation>Point ouvert (la carte)</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Depuis</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>C&amp;hercher</translation>
    </message>
    <message>
        <source>&amp;Method:</source>
        <translation>&amp;Méthode :</translation>
    </message>
    <message>
        <source>P&amp;oint:</source>
        <translation>P&amp;oint :</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <translation>Dep&amp;uis :</translation>
    </message>
    <message>
        <source>D&amp;ays:</source>
        <translation>&amp;Jours :</translation>
    </message>
    <message>
        <source>Add to &amp;calendar…</source>
        <translation>Ajouter au &amp;calendrier…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Method on the wheel</source>
        <translation>Méthode sur la roue</translation>
    </message>
    <message>
        <source>Method on the w&amp;heel:</source>
        <translation>Méthode sur la rou&amp;e :</translation>
    </message>
    <message>
        <source>, now</source>
        <translation>, maintenant</translation>
    </message>
</context>
<context>
    <name>Forms::TimePlaceWindow</name>
    <message>
        <source>Time and place</source>
        <translation>Heure et lieu</translation>
    </message>
    <message>
        <source>Time &amp;kept by:</source>
        <translation>Heure &amp;selon :</translation>
    </message>
    <message>
        <source>Time kept by</source>
        <translation>Heure selon</translation>
    </message>
    <message>
        <source>Time &amp;zone:</source>
        <translation>&amp;Fuseau horaire :</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>&amp;Longitude:</source>
        <translation>Lo&amp;ngitude :</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Degrees east or west: 13.4, 3.7W, 13,4 or 13°24&apos;E; empty for the estimate</source>
        <translation>Degrés est ou ouest : 13.4, 3.7W, 13,4 ou 13°24&apos;E ; vide pour l&apos;estimation</translation>
    </message>
    <message>
        <source>L&amp;anguage:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>O&amp;ublier</translation>
    </message>
    <message>
        <source>Removes the choices kept: the program follows the system&apos;s clock again</source>
        <translation>Retire les choix gardés : le programme suit de nouveau l&apos;horloge du système</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Une erreur inattendue s&apos;est produite</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>YEAR</source>
        <translation>ANNÉE</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Time, hours and minutes</source>
        <translation>Heure, heures et minutes</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>HEURE</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Femme</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NOUVEAU</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Homme</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>MOIS</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>JOUR</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>À PROPOS</translation>
    </message>
    <message>
        <source>A hand holding an acupuncture needle upright on a fingertip</source>
        <translation>Une main tenant une aiguille d&apos;acupuncture droite sur le bout d&apos;un doigt</translation>
    </message>
    <message>
        <source>Time followed</source>
        <translation>Heure suivie</translation>
    </message>
    <message>
        <source>Time and place…</source>
        <translation>Heure et lieu…</translation>
    </message>
    <message>
        <source>Plan…</source>
        <translation>Plan…</translation>
    </message>
    <message>
        <source>Time and place (Ctrl+T)</source>
        <translation>Heure et lieu (Ctrl+T)</translation>
    </message>
    <message>
        <source>The day&apos;s plan and when a point opens (Ctrl+L)</source>
        <translation>Le plan du jour et quand un point s&apos;ouvre (Ctrl+L)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>left hand</source>
        <translation>main gauche</translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation>méridien - </translation>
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
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>main droite</translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation>méridien - </translation>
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
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>left hand</source>
        <translation>main gauche</translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation>méridien - </translation>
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
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>main droite</translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation>méridien - </translation>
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
        <translation>À propos de Zentavo</translation>
    </message>
    <message>
        <source>About Zentavo</source>
        <translation>À propos de Zentavo</translation>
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
        <translation>Cette méthode est un traitement à part entière. Elle ne tient pas compte
de l&apos;état de la maladie : seul le moment décide du point.
Le traitement se fait avec une seule aiguille, posée au seul point
ouvert à ce moment selon l&apos;activité des méridiens.
En un point ouvert, l&apos;énergie s&apos;échange. L&apos;énergie en excès quitte
le corps et l&apos;énergie qui manque y entre, de sorte que l&apos;organisme
tout entier retrouve son équilibre, et pas une seule de ses parties.
L&apos;aiguille est posée perpendiculairement à la peau et laissée
dans le point de 20 à 30 minutes. Zentavo trouve ce point pour
la date, l&apos;heure et le sexe du patient.

                                www.zentavo.example</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
