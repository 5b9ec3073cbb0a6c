<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
<context>
    <name>Forms::DateField</name>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Choose the date on a calendar</source>
        <translation>在日历上选择日期</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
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
        <translation>时间</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>时辰</translation>
    </message>
    <message>
        <source>Meridian</source>
        <translation>经脉</translation>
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
        <translation>所取日、时</translation>
    </message>
    <message>
        <source>Na Jia</source>
        <translation>纳甲</translation>
    </message>
    <message>
        <source>Na Zi</source>
        <translation>纳子</translation>
    </message>
    <message>
        <source>Ling Gui</source>
        <translation>灵龟</translation>
    </message>
    <message>
        <source>Fei Teng</source>
        <translation>飞腾</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>作用</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Add to calendar</source>
        <translation>添加到日历</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar 文件 (*.ics)</translation>
    </message>
    <message>
        <source>Point or meridian</source>
        <translation>穴位或经脉</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>穴位</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>日期(&amp;D)：</translation>
    </message>
    <message>
        <source>Date of the plan</source>
        <translation>计划日期</translation>
    </message>
    <message>
        <source>Time &amp;kept by:</source>
        <translation>计时方式(&amp;K)：</translation>
    </message>
    <message>
        <source>Time kept by</source>
        <translation>计时方式</translation>
    </message>
    <message>
        <source>Time and place…</source>
        <translation>时间与地点…</translation>
    </message>
    <message>
        <source>Stem method: part&amp;ner days</source>
        <translation>纳甲法：合日(&amp;N)</translation>
    </message>
    <message>
        <source>Stem method: a closed hour takes its partner day&apos;s point</source>
        <translation>纳甲法：闭穴的时辰取其合日所开之穴</translation>
    </message>
    <message>
        <source>The day&apos;s p&amp;lan</source>
        <translation>当日计划(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;When is it open?</source>
        <translation>何时开穴？(&amp;W)</translation>
    </message>
    <message>
        <source>The day as a wh&amp;eel</source>
        <translation>当日轮盘(&amp;E)</translation>
    </message>
    <message>
        <source>The day&apos;s plan</source>
        <translation>当日计划</translation>
    </message>
    <message>
        <source>When the point is open</source>
        <translation>穴位何时开</translation>
    </message>
    <message>
        <source>Open point (the chart)</source>
        <translation>开穴（手指图）</translation>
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
        <translation>天数</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>查找(&amp;F)</translation>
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
        <translation>天数(&amp;A)：</translation>
    </message>
    <message>
        <source>Add to &amp;calendar…</source>
        <translation>添加到日历(&amp;C)…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>打印(&amp;P)…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Method on the wheel</source>
        <translation>轮盘上的方法</translation>
    </message>
    <message>
        <source>Method on the w&amp;heel:</source>
        <translation>轮盘方法(&amp;H)：</translation>
    </message>
    <message>
        <source>, now</source>
        <translation>，现在</translation>
    </message>
</context>
<context>
    <name>Forms::TimePlaceWindow</name>
    <message>
        <source>Time and place</source>
        <translation>时间与地点</translation>
    </message>
    <message>
        <source>Time &amp;kept by:</source>
        <translation>计时方式(&amp;K)：</translation>
    </message>
    <message>
        <source>Time kept by</source>
        <translation>计时方式</translation>
    </message>
    <message>
        <source>Time &amp;zone:</source>
        <translation>时区(&amp;Z)：</translation>
    </message>
    <message>
        <source>Time zone</source>
        <translation>时区</translation>
    </message>
    <message>
        <source>&amp;Longitude:</source>
        <translation>经度(&amp;L)：</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>经度</translation>
    </message>
    <message>
        <source>Degrees east or west: 13.4, 3.7W, 13,4 or 13°24&apos;E; empty for the estimate</source>
        <translation>东经或西经的度数：13.4、3.7W、13,4 或 13°24&apos;E；留空则用估计值</translation>
    </message>
    <message>
        <source>L&amp;anguage:</source>
        <translation>语言(&amp;A)：</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>&amp;Forget</source>
        <translation>清除(&amp;F)</translation>
    </message>
    <message>
        <source>Removes the choices kept: the program follows the system&apos;s clock again</source>
        <translation>清除保存的选择：程序重新按系统时钟计时</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>发生了意外错误</translation>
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
        <translation>时间，时和分</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>时间</translation>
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
        <translation>关于</translation>
    </message>
    <message>
        <source>A hand holding an acupuncture needle upright on a fingertip</source>
        <translation>一只手将一根针灸针竖立在指尖上</translation>
    </message>
    <message>
        <source>Time followed</source>
        <translation>所用时间</translation>
    </message>
    <message>
        <source>Time and place…</source>
        <translation>时间与地点…</translation>
    </message>
    <message>
        <source>Plan…</source>
        <translation>计划…</translation>
    </message>
    <message>
        <source>Time and place (Ctrl+T)</source>
        <translation>时间与地点 (Ctrl+T)</translation>
    </message>
    <message>
        <source>The day&apos;s plan and when a point opens (Ctrl+L)</source>
        <translation>当日计划及穴位何时开 (Ctrl+L)</translation>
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
        <translation>经脉 - </translation>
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
        <translation>经脉 - </translation>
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
        <translation>经脉 - </translation>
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
        <translation>经脉 - </translation>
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
        <translation>关于 Zentavo</translation>
    </message>
    <message>
        <source>About Zentavo</source>
        <translation>关于 Zentavo</translation>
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
        <translation>本方法是一种独立的疗法。它不考虑病情：
只由时刻决定穴位。
治疗只用一根针，刺入当时按经脉的活动
而开的那一个穴位。
在开穴处，能量得以交换：多余的能量离开身体，
缺少的能量进入身体，从而使整个机体
而不只是某一部分达到平衡。
针垂直于皮肤刺入，留针 20 至 30 分钟。
Zentavo 按日期、时间和患者的性别
找出这个穴位。

                                www.zentavo.example</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
