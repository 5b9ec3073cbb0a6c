// Whatever is typed or pasted into a field, the step answers with exactly one of: acceptance,
// the conversion error box, the range box or the minutes box; a refusal leaves the other
// fields, the lines and the moment Man and Woman act on as they were, and the step enabled.

#include "tests/gui/WindowDriver.h"

#include "Platform/Dialogs.h"
#include "Platform/IntegerConversion.h"

namespace {

enum class Answer { Accepted, Conversion, Range, Minutes };

const std::u16string ArabicIndic2003 = u"\u0662\u0660\u0660\u0663";
const std::u16string LongText(10000, u'9');
const std::u16string Control = u"\u0001\u0002\u001b";

// One text, and what each step answers to it. The fields hold 4, 2, 2 and 5 characters: what a
// paste leaves of the text decides. The day is one of February 2004, which has 29 days.
struct Hostile {
    std::u16string text;
    Answer year, month, day, time;
};

constexpr Answer A = Answer::Accepted, C = Answer::Conversion, R = Answer::Range, M = Answer::Minutes;
const Hostile Entries[] = {
    // text                year month day time
    {u"",                  A,   A,    A,  A},
    {u" ",                 C,   C,    C,  C},
    {u"+5",                R,   A,    A,  A},
    {u"-5",                R,   R,    R,  R},
    {u"$7D3",              A,   A,    A,  A},
    {u"0x7D3",             R,   C,    C,  C},
    {u"x7D3",              A,   A,    A,  A},
    {u" 2003",             R,   A,    A,  A},
    {u"2003 ",             A,   R,    A,  A},
    {u"2003x",             A,   R,    A,  A},
    {u"3003",              R,   R,    R,  R},
    {u"99999999999",       R,   R,    R,  M},
    {u"-2147483649",       R,   R,    R,  R},
    {ArabicIndic2003,      C,   C,    C,  C},
    {LongText,             R,   R,    R,  M},
    {Control,              C,   C,    C,  C},
};

class HostileEntries : public WindowTest {
protected:
    // Brings the sequence to the step of `field`, after one accepted moment whose lines show.
    void ReachStepOf(QLineEdit* field) {
        EnterMoment("2003", "10", "5", "1430");
        for (QLineEdit* each : {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4}) each->clear();
        const std::pair<QLineEdit*, const char*> before[] = {{Form1->Edit1, "2004"}, {Form1->Edit3, "2"}, {Form1->Edit4, "29"}};
        for (const auto& [step, entry] : before) {
            if (step == field) return;
            TypeAndEnter(entry);
        }
    }

    void Check(QLineEdit* field, QPushButton* step, Answer Hostile::*answerOfField) {
        for (const auto& entry : Entries) {
            const Answer answer = entry.*answerOfField;
            const std::string name = Platform::ToUtf8(entry.text).substr(0, 12);
            boxes.clear();
            ReachStepOf(field);
            ASSERT_EQ(Focus(), field) << name;
            const auto linesBefore = Lines();
            const auto pillarsBefore = Form1->ShownPillars();
            std::vector<QString> othersBefore;
            for (QLineEdit* other : {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4})
                if (other != field) othersBefore.push_back(other->text());

            field->insert(QString::fromStdU16String(entry.text));  // as a paste does
            Enter();

            if (answer == Answer::Accepted) {
                EXPECT_TRUE(boxes.empty()) << name << ": " << (boxes.empty() ? "" : boxes[0].text.toStdString());
                EXPECT_FALSE(step->isEnabled()) << name;
                continue;
            }
            ASSERT_EQ(boxes.size(), 1u) << name;
            const QString text = boxes[0].text;
            switch (answer) {
                case Answer::Conversion:
                    EXPECT_TRUE(text.endsWith("' is not a valid integer value.")) << name << ": " << text.toStdString();
                    EXPECT_EQ(boxes[0].title, Platform::ApplicationTitle()) << name;
                    EXPECT_FALSE(field->text().isEmpty() && !entry.text.empty()) << name;  // kept
                    break;
                case Answer::Range:
                    EXPECT_TRUE(text.startsWith("Invalid ") && !text.startsWith("Invalid MINUTES")) << name << ": " << text.toStdString();
                    EXPECT_EQ(boxes[0].title, "Zentavo") << name;
                    EXPECT_TRUE(field->text().isEmpty()) << name;
                    break;
                case Answer::Minutes:
                    EXPECT_EQ(text, "Invalid MINUTES, minutes range: 00-59") << name;
                    EXPECT_TRUE(field->text().isEmpty()) << name;
                    break;
                case Answer::Accepted: break;
            }
            EXPECT_TRUE(step->isEnabled()) << name;
            EXPECT_EQ(Lines(), linesBefore) << name;
            EXPECT_EQ(Form1->ShownPillars(), pillarsBefore) << name;
            std::vector<QString> othersAfter;
            for (QLineEdit* other : {Form1->Edit1, Form1->Edit2, Form1->Edit3, Form1->Edit4})
                if (other != field) othersAfter.push_back(other->text());
            EXPECT_EQ(othersAfter, othersBefore) << name;
        }
    }
};

// A pasted text that would steer the message (a right-to-left override, a line break, controls)
// shows in the conversion box made visible, the message's wording kept.
TEST_F(HostileEntries, TheBoxShowsThePastedTextHarmlessly) {
    struct Case {
        QLineEdit* field;
        std::u16string pasted;
        QString box;
    };
    const Case cases[] = {
        {Form1->Edit1, u"\u202E203", "'?203' is not a valid integer value."},
        {Form1->Edit2, u"\u202E1430", "'?1' is not a valid integer value."},
        {Form1->Edit1, u"2\n03", "'2?03' is not a valid integer value."},
        {Form1->Edit1, Control, "'?\?\?' is not a valid integer value."},
    };
    for (const auto& c : cases) {
        boxes.clear();
        ReachStepOf(c.field);
        c.field->insert(QString::fromStdU16String(c.pasted));
        Enter();
        ASSERT_EQ(boxes.size(), 1u) << c.box.toStdString();
        EXPECT_EQ(boxes[0].text, c.box);
    }
}

TEST_F(HostileEntries, Year) { Check(Form1->Edit1, Form1->Button1, &Hostile::year); }
TEST_F(HostileEntries, Month) { Check(Form1->Edit3, Form1->Button6, &Hostile::month); }
TEST_F(HostileEntries, Day) { Check(Form1->Edit4, Form1->Button7, &Hostile::day); }
TEST_F(HostileEntries, Time) { Check(Form1->Edit2, Form1->Button2, &Hostile::time); }

}  // namespace
