<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
<context>
    <name>Forms::DateField</name>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Choose the date on a calendar</source>
        <translation>在日曆上選擇日期</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日曆</translation>
    </message>
</context>
<context>
    <name>Forms::PlanWindow</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>時辰</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>經脈</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>女</translation>
    </message>
    <message>
        <source>Day, hour read</source>
        <translation>所取日、時</translation>
    </message>
    <message>
        <source>Na Jia</source>
        <translation>納甲</translation>
    </message>
    <message>
        <source>Na Zi</source>
        <translation>納子</translation>
    </message>
    <message>
        <source>Ling Gui</source>
        <translation>靈龜</translation>
    </message>
    <message>
        <source>Fei Teng</source>
        <translation>飛騰</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>作用</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>備註</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>加入日曆</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar 檔案 (*.ics)</translation>
    </message>
    <message>
        <source>Point or meridian</source>
        <translation>穴位或經脈</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>穴位</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>計畫</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>日期(&amp;D)：</translation>
    </message>
    <message>
        <source>Date of the plan</source>
        <translation>計畫日期</translation>
    </message>
    <message>
        <source>Time &amp;kept by:</source>
        <translation>計時方式(&amp;K)：</translation>
    </message>
    <message>
        <source>Time kept by</source>
        <translation>計時方式</translation>
    </message>
    <message>
        <source>Time and place…</source>
        <translation>時間與地點…</translation>
    </message>
    <message>
        <source>Stem method: part&amp;ner days</source>
        <translation>納甲法：合日(&amp;N)</translation>
    </message>
    <message>
        <source>Stem method: a closed hour takes its partner day&apos;s point</source>
        <translation>納甲法：閉穴的時辰取其合日所開之穴</translation>
    </message>
    <message>
        <source>The day&apos;s p&amp;lan</source>
        <translation>當日計畫(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;When is it open?</source>
        <translation>何時開穴？(&amp;W)</translation>
    </message>
    <message>
        <source>The day as a wh&amp;eel</source>
        <translation>當日輪盤(&amp;E)</translation>
    </message>
    <message>
        <source>The day&apos;s plan</source>
        <translation>當日計畫</translation>
    </message>
    <message>
        <source>When the point is open</source>
        <translation>穴位何時開</translation>
    </message>
    <message>
        <source>Open point (the chart)</source>
        <translation>開穴（手指圖）</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>From</source>
        <translation>起始日期</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>天數</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>尋找(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Method:</source>
        <translation>方法(&amp;M)：</translation>
    </message>
    <message>
        <source>P&amp;oint:</source>
        <translation>穴位(&amp;O)：</translation>
    </message>
    <message>
        <source>F&amp;rom:</source>
        <translation>起始(&amp;R)：</translation>
    </message>
    <message>
        <source>D&amp;ays:</source>
        <translation>天數(&amp;A)：</translation>
    </message>
    <message>
        <source>Add to &amp;calendar…</source>
        <translation>加入日曆(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>列印(&amp;P)…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Method on the wheel</source>
        <translation>輪盤上的方法</translation>
    </message>
    <message>
        <source>Method on the w&amp;heel:</source>
        <translation>輪盤方法(&amp;H)：</translation>
    </message>
    <message>
        <source>, now</source>
        <translation>，現在</translation>
    </message>
</context>
<context>
    <name>Forms::TimePlaceWindow</name>
    <message>
        <source>Time and place</source>
        <translation>時間與地點</translation>
    </message>
    <message>
        <source>Time &amp;kept by:</source>
        <translation>計時方式(&amp;K)：</translation>
    </message>
    <message>
        <source>Time kept by</source>
        <translation>計時方式</translation>
    </message>
    <message>
        <source>Time &amp;zone:</source>
        <translation>時區(&amp;Z)：</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>時區</translation>
    </message>
    <message>
        <source>&amp;Longitude:</source>
        <translation>經度(&amp;L)：</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>經度</translation>
    </message>
    <message>
        <source>Degrees east or west: 13.4, 3.7W, 13,4 or 13°24&apos;E; empty for the estimate</source>
        <translation>東經或西經的度數：13.4、3.7W、13,4 或 13°24&apos;E；留空則用估計值</translation>
    </message>
    <message>
        <source>L&amp;anguage:</source>
        <translation>語言(&amp;A)：</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>系統語言</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>清除(&amp;F)</translation>
    </message>
    <message>
        <source>Removes the choices kept: the program follows the system&apos;s clock again</source>
        <translation>清除儲存的選擇：程式重新按系統時鐘計時</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>發生了意外錯誤</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>YEAR</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Time, hours and minutes</source>
        <translation>時間，時和分</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Woman</source>
        <translation>女</translation>
    </message>
    <message>
        <source>NEW</source>
        <translation>重新</translation>
    </message>
    <message>
        <source>Man</source>
        <translation>男</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>MONTH</source>
        <translation>月</translation>
    </message>
    <message>
        <source>DAY</source>
        <translation>日</translation>
    </message>
    <message>
        <source>ABOUT</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>A hand holding an acupuncture needle upright on a fingertip</source>
        <translation>一隻手將一根針灸針豎立在指尖上</translation>
    </message>
    <message>
        <source>Time followed</source>
        <translation>所用時間</translation>
    </message>
    <message>
        <source>Time and place…</source>
        <translation>時間與地點…</translation>
    </message>
    <message>
        <source>Plan…</source>
        <translation>計畫…</translation>
    </message>
    <message>
        <source>Time and place (Ctrl+T)</source>
        <translation>時間與地點 (Ctrl+T)</translation>
    </message>
    <message>
        <source>The day&apos;s plan and when a point opens (Ctrl+L)</source>
        <translation>當日計畫及穴位何時開 (Ctrl+L)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>BACK</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>left hand</source>
        <translation>左手</translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation>經脈 - </translation>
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
        <translation>返回</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>右手</translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation>經脈 - </translation>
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
        <translation>返回</translation>
    </message>
    <message>
        <source>left hand</source>
        <translation>左手</translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation>經脈 - </translation>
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
        <translation>返回</translation>
    </message>
    <message>
        <source>right hand</source>
        <translation>右手</translation>
    </message>
    <message>
        <source>meridian - </source>
        <translation>經脈 - </translation>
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
        <translation>關於 Zentavo</translation>
    </message>
    <message>
        <source>About Zentavo</source>
        <translation>關於 Zentavo</translation>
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
        <translation>本方法是一種獨立的療法。它不考慮病情：
只由時刻決定穴位。
治療只用一根針，刺入當時按經脈的活動
而開的那一個穴位。
在開穴處，能量得以交換：多餘的能量離開身體，
缺少的能量進入身體，從而使整個機體
而不只是某一部分達到平衡。
針垂直於皮膚刺入，留針 20 至 30 分鐘。
Zentavo 按日期、時間和患者的性別
找出這個穴位。

                                www.zentavo.example</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
</TS>
