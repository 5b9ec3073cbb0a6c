<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Forms::DateField</name>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-DD</translation>
    </message>
    <message>
        <source>Choose the date on a calendar</source>
        <translation>Escolher a data em um calendário</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendário</translation>
    </message>
</context>
<context>
    <name>Forms::PlanWindow</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Horário</translation>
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
        <translation>Homem</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Mulher</translation>
    </message>
    <message>
        <source>Day, hour read</source>
        <translation>Dia e hora lidos</translation>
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
        <translation>Função</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>Adicionar ao calendário</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Arquivos iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>Point or meridian</source>
        <translation>Ponto ou meridiano</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Ponto</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>Date of the plan</source>
        <translation>Data do plano</translation>
    </message>
    <message>
        <source>Time &amp;kept by:</source>
        <translation>Conta&amp;gem do tempo:</translation>
    </message>
    <message>
        <source>Time kept by</source>
        <translation>Contagem do tempo</translation>
    </message>
    <message>
        <source>Time and place…</source>
        <translation>Hora e local…</translation>
    </message>
    <message>
        <source>Stem method: part&amp;ner days</source>
        <translation>Método dos troncos: dias &amp;parceiros</translation>
    </message>
    <message>
        <source>Stem method: a closed hour takes its partner day&apos;s point</source>
        <translation>Método dos troncos: uma hora fechada toma o ponto do seu dia parceiro</translation>
    </message>
    <message>
        <source>The day&apos;s p&amp;lan</source>
        <translation>O p&amp;lano do dia</translation>
    </message>
    <message>
        <source>&amp;When is it open?</source>
        <translation>&amp;Quando está aberto?</translation>
    </message>
    <message>
        <source>The day as a wh&amp;eel</source>
        <translation>O dia como &amp;roda</translation>
    </message>
    <message>
        <source>The day&apos;s plan</source>
        <translation>O plano do dia</translation>
    </message>
    <message>
        <source>When the point is open</source>
        <translation>Quando o ponto está aberto</translation>
    </message>
    <message>
        <source>Open point (the chart)</source>
        <translation>Ponto aberto (a prancha)</translation>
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
        <translation>Dias</translation>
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
        <translation>P&amp;onto:</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <translation>D&amp;esde:</translation>
    </message>
    <message>
        <source>D&amp;ays:</source>
        <translation>Di&amp;as:</translation>
    </message>
    <message>
        <source>Add to &amp;calendar…</source>
        <translation>Adicionar ao &amp;calendário…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Method on the wheel</source>
        <translation>Método na roda</translation>
    </message>
    <message>
        <source>Method on the w&amp;heel:</source>
        <translation>Mé&amp;todo na roda:</translation>
    </message>
    <message>
        <source>, now</source>
        <translation>, agora</translation>
    </message>
</context>
<context>
    <name>Forms::TimePlaceWindow</name>
    <message>
        <source>Time and place</source>
        <translation>Hora e local</translation>
    </message>
    <message>
        <source>Time &amp;kept by:</source>
        <translation>Conta&amp;gem do tempo:</translation>
    </message>
    <message>
        <source>Time kept by</source>
        <translation>Contagem do tempo</translation>
    </message>
    <message>
        <source>Time &amp;zone:</source>
        <translation>&amp;Fuso horário:</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>Fuso horário</translation>
    </message>
    <message>
        <source>&amp;Longitude:</source>
        <translation>&amp;Longitude:</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Degrees east or west: 13.4, 3.7W, 13,4 or 13°24&apos;E; empty for the estimate</source>
        <translation>Graus a leste ou oeste: 13.4, 3.7W, 13,4 ou 13°24&apos;E; vazio para a estimativa</translation>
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
        <translation>Idioma do sistema</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>&amp;Esquecer</translation>
    </message>
    <message>
        <source>Removes the choices kept: the program follows the system&apos;s clock again</source>
        <translation>Remove as escolhas guardadas: o programa volta a seguir o relógio do sistema</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Ocorreu um erro inesperado</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>YEAR</source>
        <translation>ANO</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Time, hours and minutes</source>
        <translation>Hora, horas e minutos</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>HORA</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>Mulher</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>NOVO</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>Homem</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dia</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>MÊS</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>DIA</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>SOBRE</translation>
    </message>
    <message>
        <source>A hand holding an acupuncture needle upright on a fingertip</source>
        <translation>Uma mão segurando uma agulha de acupuntura em pé sobre a ponta de um dedo</translation>
    </message>
    <message>
        <source>Time followed</source>
        <translation>Hora seguida</translation>
    </message>
    <message>
        <source>Time and place…</source>
        <translation>Hora e local…</translation>
    </message>
    <message>
        <source>Plan…</source>
        <translation>Plano…</translation>
    </message>
    <message>
        <source>Time and place (Ctrl+T)</source>
        <translation>Hora e local (Ctrl+T)</translation>
    </message>
    <message>
        <source>The day&apos;s plan and when a point opens (Ctrl+L)</source>
        <translation>O plano do dia e quando um ponto abre (Ctrl+L)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>BACK</source>
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>left hand</source>
        <translation>mão esquerda</translation>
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
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>mão direita</translation>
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
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>left hand</source>
        <translation>mão esquerda</translation>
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
        <translation>VOLTAR</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>mão direita</translation>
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
        <translation>Sobre o Zentavo</translation>
    </message>
    <message>
        <source>About Zentavo</source>
        <translation>Sobre o Zentavo</translation>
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
        <translation>Este método é um tratamento em si. Ele não leva em conta o
estado da doença: só o momento decide o ponto.
O tratamento usa uma única agulha, inserida no único ponto que
está aberto naquele momento segundo a atividade dos meridianos.
Num ponto aberto, a energia é trocada. A energia em excesso
sai do corpo e a energia que falta entra nele, de modo que
o organismo como um todo se equilibra, e não apenas uma parte.
A agulha é inserida perpendicularmente à pele e deixada no
ponto por 20 a 30 minutos. O Zentavo encontra esse ponto para
a data, a hora e o sexo do paciente.

                                www.zentavo.example</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
