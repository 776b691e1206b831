// Seeded random typing, pasting and clicking on the window. After every step:
// every Message is one of the six, a Message alone left every field as it
// was, a successful 二进制 left bit fields that agree with the output, and an
// undo or redo in a bit field that changed the output left the output that
// 十进制 gives for the fields as they are.
// TESSARIN_MONKEY_SEED (a number, or "random") and TESSARIN_MONKEY_STEPS
// repeat, vary or lengthen a run.
#include "bitcells.h"
#include "conversion/conversion.h"
#include "form1fixture.h"
#include "wholecharacters.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <random>
#include <vector>

using tessarin::Message;

namespace {

const char* const kFields[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6"};
const char* const kButtons[] = {"Command1", "Command2", "Command3"};

class Monkey : RecordingForm1 {
public:
    explicit Monkey(unsigned seed) : random(seed) {
        form.show();
        for (auto name : kFields)
            fields.push_back(edit(name));
    }

    int encoded = 0; // successful 二进制 clicks, so a run shows it reached them
    int undone = 0;  // undos and redos that changed the output

    // One random step; returns what went wrong, or nothing.
    std::optional<std::string> step() {
        shown.clear();
        int action = pick(12);
        if (action < 4)
            type(*fields[pick(6)]);
        else if (action < 7) {
            if (auto fault = paste(*fields[pick(6)]))
                return fault;
        } else if (action < 10)
            return click(kButtons[action - 7]);
        else if (action == 10) {
            if (auto fault = undo(*fields[3 + pick(3)]))
                return fault;
        } else
            flip();
        for (QLineEdit* field : fields)
            if (field->text().size() > characterlimit(field))
                return field->objectName().toStdString() + " holds more than its maximum";
        if (!shown.empty())
            return "a message came without a conversion";
        return std::nullopt;
    }

private:
    std::mt19937 random;
    std::vector<QLineEdit*> fields;

    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    // Mostly characters the conversions care about, some that they must survive.
    QString randomtext(int length) {
        static const char16_t alphabet[] = u"0101010123456789+-.eE aZ";
        static const char16_t strange[] = {0x0000, 0xD800, 0xDC00, 0xFF10, 0xFF11, 0x200F,
                                           0x202E, 0xFEFF, 0x3000, 0x4E00, 0xFFFD, 0x0009};
        QString text;
        text.reserve(length);
        for (int i = 0; i < length; ++i)
            text += QChar(pick(20) == 0 ? strange[pick(std::size(strange))]
                                        : alphabet[pick(std::size(alphabet) - 1)]);
        return text;
    }

    int randomlength(QLineEdit& field) {
        if (characterlimit(&field) == kLongestNumberText && pick(400) == 0)
            return 1 << 20; // a pasted megabyte, now and then
        return pick(pick(4) == 0 ? 60 : 12);
    }

    void type(QLineEdit& field) {
        if (pick(3) == 0)
            field.selectAll();
        if (characterlimit(&field) == 1 && pick(4) != 0) { // mostly a sign or a bit
            field.selectAll();
            QTest::keyClick(&field, "+-01"[pick(4)]);
            return;
        }
        QString text = randomtext(std::min(randomlength(field), 40));
        for (QChar c : text)
            if (c.unicode() >= 0x20 && c.unicode() < 0x7F)
                QTest::keyClick(&field, c.toLatin1());
        if (pick(4) == 0)
            QTest::keyClick(&field, Qt::Key_Backspace);
    }

    // A paste longer than its field allows is refused whole, with its Message.
    std::optional<std::string> paste(QLineEdit& field) {
        if (pick(2) == 0)
            field.selectAll();
        QString before = field.text();
        QApplication::clipboard()->setText(randomtext(randomlength(field)));
        field.paste();
        QCoreApplication::sendPostedEvents(); // the refusal's box
        if (shown.size() == 1 && shown[0] == tessarin::msgFieldLength) {
            shown.clear();
            if (field.text() != before)
                return "a refused paste changed " + field.objectName().toStdString();
        }
        return std::nullopt;
    }

    // Ctrl+Z or the redo key: a whole edit taken back converts again, or empties the output.
    std::optional<std::string> undo(QLineEdit& field) {
        QString before = output();
        field.setFocus();
        QTest::keyClick(&field, Qt::Key_Z,
                        pick(3) == 0 ? Qt::ControlModifier | Qt::ShiftModifier
                                     : Qt::ControlModifier);
        if (output() == before)
            return std::nullopt;
        tessarin::BinaryFields bits{fields[3]->text().toStdU16String(),
                                    fields[4]->text().toStdU16String(),
                                    fields[5]->text().toStdU16String()};
        QString decoded;
        if (tessarin::Single::fromfields(bits.signbit, bits.exponentbits, bits.fractionbits)) {
            auto outcome = tessarin::decodesingle(bits);
            decoded = QString::fromStdU16String(std::u16string(outcome.output()));
        }
        if (output() != decoded)
            return "an undo left the output " + output().toStdString() + ", not " +
                   decoded.toStdString();
        ++undone;
        return std::nullopt;
    }

    // A left click on one of the banner's cells.
    void flip() {
        QTest::mouseClick(get("Picture1"), Qt::LeftButton, {},
                          BitCells::cell(pick(32)).center().toPoint());
    }

    QStringList state() {
        QStringList all;
        for (QLineEdit* field : fields)
            all << field->text();
        return all << output();
    }

    std::optional<std::string> click(const char* name) {
        QStringList before = state();
        get<QPushButton>(name)->click();
        QStringList after = state();

        for (const Message& m : shown)
            if (std::find(std::begin(tessarin::windowmessages), std::end(tessarin::windowmessages),
                          m) == std::end(tessarin::windowmessages))
                return "an unknown message";
        if (shown.size() > 1)
            return "more than one message";
        if (!shown.empty() && shown[0] != tessarin::msgZeroDivisor && after != before)
            return std::string(name) + " changed a field although it failed";
        if (!shown.empty() && shown[0] == tessarin::msgZeroDivisor &&
            after.mid(0, 6) != before.mid(0, 6))
            return "a zero divisor changed an input field";

        if (QLatin1String(name) == "Command2" && shown.empty()) {
            QString bits = output();
            if (bits.size() != 32 || bits.count('0') + bits.count('1') != 32)
                return "二进制 wrote no bit text: " + bits.toStdString();
            if (after[3] != bits.left(1) || after[4] != bits.mid(1, 8) || after[5] != bits.mid(9))
                return "the bit fields disagree with the output";
            ++encoded;
        }
        if (QLatin1String(name) == "Command3" &&
            (after != QStringList({"", "", "", "", "", "", before[6]})))
            return "清空 did not empty exactly the input fields";
        return std::nullopt;
    }
};

unsigned setting(const char* name, unsigned otherwise) {
    QByteArray value = qgetenv(name);
    return value.isEmpty() ? otherwise : value.toUInt();
}

// Fixed seeds by default, so a run takes the same time and a failure replays;
// TESSARIN_MONKEY_SEED=random draws one (printed), a number repeats that one.
std::vector<unsigned> seeds() {
    QByteArray chosen = qgetenv("TESSARIN_MONKEY_SEED");
    if (chosen == "random")
        return {std::random_device{}()};
    if (!chosen.isEmpty())
        return {chosen.toUInt()};
    return {1, 2, 3};
}

class Seeded : public ::testing::TestWithParam<unsigned> {};

} // namespace

TEST_P(Seeded, RandomStepsKeepTheWindowConsistent) {
    const unsigned seed = GetParam();
    const unsigned steps = setting("TESSARIN_MONKEY_STEPS", 10000);
    std::printf("seed %u (TESSARIN_MONKEY_SEED=%u repeats this run)\n", seed, seed);
    std::fflush(stdout);
    Monkey monkey(seed);
    for (unsigned i = 0; i < steps; ++i) {
        if (auto problem = monkey.step()) {
            FAIL() << "step " << i << ": " << *problem << " (TESSARIN_MONKEY_SEED=" << seed << ")";
        }
    }
    EXPECT_GT(monkey.encoded, 0) << "the run never converted successfully";
    EXPECT_GT(monkey.undone, 0) << "the run never took a whole edit back";
    std::printf("%u steps, %d successful conversions to bits, %d whole edits undone or redone\n",
                steps, monkey.encoded, monkey.undone);
}

INSTANTIATE_TEST_SUITE_P(Monkey, Seeded, ::testing::ValuesIn(seeds()));
