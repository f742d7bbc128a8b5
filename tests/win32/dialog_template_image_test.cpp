// The in-memory templates read back field by field: the dialog manager gets
// exactly these styles, identifiers, classes, texts, geometry and font.

#include "dialog_template_image.h"
#include "resource_ids.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using tarvel::FindDialogTemplate;
using tarvel::win32::DialogTemplateImage;

// Window styles by role.
constexpr DWORD E = 0x50810080;  // edit field
// The bits 0x50000000 shared by all these styles are WS_CHILD and WS_VISIBLE; 0x00010000 adds a
// tab stop and 0x00020000 starts a group.
constexpr DWORD P = 0x50010000;  // push button
constexpr DWORD D = 0x50200003;  // drop-down list
// Differs from R2 by the group bit, which makes the arrow keys and the automatic unchecking treat
// the radio buttons from here on as one set.
constexpr DWORD R1 = 0x50020009; // radio button starting a group
constexpr DWORD R2 = 0x50000009; // further radio button
constexpr DWORD L = 0x50020000;  // label
constexpr DWORD V = 0x50020200;  // label centred vertically
// Group boxes, radio buttons and push buttons share the class atom kButton, so the low bits of the
// style are what tells them apart: 7, 9 and 0.
constexpr DWORD G = 0x50000007;  // group box
constexpr DWORD H = 0x50020001;  // centred label

// Class atoms of dialog items.
constexpr WORD kButton = 0x80;
constexpr WORD kEdit = 0x81;
constexpr WORD kStatic = 0x82;
constexpr WORD kListBox = 0x83;
constexpr WORD kComboBox = 0x85;

// One control as read from the template. Either `text` or `resource` is filled, never both;
// position and size are in dialog units.
struct Item {
    DWORD style;
    int id;
    WORD classAtom;
    std::u16string text;
    int x, y, cx, cy;
    int resource = 0; // a resource named by number instead of a text
};

// Holds what differs between the dialogs. Values that must be the same in all of them, such as the
// font, are checked while reading and not kept.
struct Header {
    DWORD exStyle;
    DWORD style;
    int cx, cy;
    std::u16string caption;
    std::vector<Item> items;
};

// Reads an extended dialog template as the dialog manager does.
class TemplateReader {
public:
    // Keeps a pointer into the image without copying it, so the image must outlive the reader. The
    // size is turned from bytes into 16-bit words, the unit of every position here.
    explicit TemplateReader(const DialogTemplateImage& image)
        : m_words(reinterpret_cast<const WORD*>(image.Get())), m_count(image.SizeInBytes() / sizeof(WORD))
    {
    }

    // Each read moves the position on, so the order of the statements is the layout of the
    // template and none can be dropped or swapped, even where the value is ignored. Can be called
    // once per reader.
    Header Read()
    {
        Header h;
        EXPECT_EQ(Word(), 1);      // version
        EXPECT_EQ(Word(), 0xFFFF); // extended template
        EXPECT_EQ(Dword(), 0u);    // help identifier
        h.exStyle = Dword();
        h.style = Dword();
        // The item count comes before the geometry; the two values skipped after it are the
        // dialog's x and y.
        const int count = Word();
        Short();
        Short();
        h.cx = Short();
        h.cy = Short();
        // A zero word stands for an absent menu, and the next one for the standard dialog class.
        EXPECT_EQ(Word(), 0); // menu
        EXPECT_EQ(Word(), 0); // class
        h.caption = Text();
        // The font fields are present because the dialog styles contain DS_SETFONT; without that
        // bit the items would start here.
        EXPECT_EQ(Word(), 9);   // points
        EXPECT_EQ(Word(), 400); // weight
        // Two bytes read as one word: the low byte is the italic flag, 0, and the high byte is the
        // character set, 129.
        EXPECT_EQ(Word(), 129 << 8); // upright, HANGUL_CHARSET
        EXPECT_EQ(Text(), u"맑은 고딕");
        for (int i = 0; i < count; ++i)
            h.items.push_back(ReadItem());
        EXPECT_EQ(m_at, m_count) << "bytes after the last item";
        return h;
    }

private:
    Item ReadItem()
    {
        // The position counts words, so an odd one lies in the middle of a DWORD: an item after 37
        // words starts at word 38. The padding comes before an item and not after it, so the last
        // one leaves none behind.
        if (m_at % 2 != 0)
            ++m_at; // items start on a DWORD boundary
        Item item;
        EXPECT_EQ(Dword(), 0u); // help identifier
        EXPECT_EQ(Dword(), 0u); // extended style
        item.style = Dword();
        item.x = Short();
        item.y = Short();
        item.cx = Short();
        item.cy = Short();
        // Extended templates store 32-bit identifiers, so the -1 of plain labels comes back as -1
        // through the cast.
        item.id = static_cast<int>(Dword());
        // Announces that the class is given as an atom and not as a name.
        EXPECT_EQ(Word(), 0xFFFF);
        item.classAtom = Word();
        // Looks at the word without consuming it, since in a text it is already the first
        // character. 0xFFFF means that a resource number follows in place of a string.
        if (m_at < m_count && m_words[m_at] == 0xFFFF) {
            ++m_at;
            item.resource = Word();
        } else {
            item.text = Text();
        }
        EXPECT_EQ(Word(), 0); // creation data
        return item;
    }

    // Past the end this gives 0 and stays put, so a template that is too short fails the checks
    // without reading beyond the image.
    WORD Word() { return m_at < m_count ? m_words[m_at++] : 0; }
    DWORD Dword()
    {
        // The low word is read in a statement of its own, because the operands of | have no fixed
        // order of evaluation and both reads move the position. The words 0x0080 and 0x5081 give
        // 0x50810080.
        const DWORD low = Word();
        return low | (static_cast<DWORD>(Word()) << 16);
    }
    // The cast through short keeps the sign, so 0xFFFF becomes -1.
    int Short() { return static_cast<short>(Word()); }
    std::u16string Text()
    {
        std::u16string text;
        // Consumes the terminating zero too, leaving the position on the next field. The zero that
        // Word() gives past the end also stops the loop.
        while (WORD unit = Word())
            text.push_back(static_cast<char16_t>(unit));
        return text;
    }

    const WORD* m_words;
    std::size_t m_count;
    std::size_t m_at = 0;
};

// Compares the controls in template order, which is also the order they are created in and so
// their tab order. `resource` is not compared.
void ExpectItems(const std::vector<Item>& actual, const std::vector<Item>& expected)
{
    // Guards the indexing below. It leaves only this helper, so the calling test carries on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("control #" + std::to_string(i + 1));
        EXPECT_EQ(actual[i].style, expected[i].style);
        EXPECT_EQ(actual[i].id, expected[i].id);
        EXPECT_EQ(actual[i].classAtom, expected[i].classAtom);
        // Reports just that the texts differ, without printing them; the trace above says which
        // control it is.
        EXPECT_TRUE(actual[i].text == expected[i].text);
        EXPECT_EQ(actual[i].x, expected[i].x);
        EXPECT_EQ(actual[i].y, expected[i].y);
        EXPECT_EQ(actual[i].cx, expected[i].cx);
        EXPECT_EQ(actual[i].cy, expected[i].cy);
    }
}

TEST(DialogTemplateImage, MainWindow)
{
    const DialogTemplateImage image(*FindDialogTemplate(tarvel::IDD_TARVEL_DIALOG));
    const Header h = TemplateReader(image).Read();
    EXPECT_EQ(h.exStyle, 0x00040000u);
    EXPECT_EQ(h.style, 0x90CA00C0u);
    // The template's 229 units and the strip's 21 under them.
    EXPECT_EQ(h.cx, 345);
    // The two buttons at y 229 fill the strip: with a height of 14 they end at 243, inside the 250
    // units.
    EXPECT_EQ(h.cy, 229 + 21);
    EXPECT_TRUE(h.caption == u"타르벨");
    ExpectItems(h.items, {
        {E, 1006, kEdit, u"", 87, 55, 40, 12},
        {E, 1007, kEdit, u"", 87, 72, 40, 12},
        {E, 1008, kEdit, u"", 87, 89, 40, 12},
        {E, 1009, kEdit, u"", 87, 105, 40, 12},
        {P, 1010, kButton, u"계산하기", 175, 43, 50, 14},
        {P, 1011, kButton, u"프로그램 정보", 257, 43, 50, 14},
        {V, -1, kStatic, u"1. 방무 선두 옵션(%) :", 15, 22, 70, 12},
        {D, 1001, kComboBox, u"", 87, 22, 23, 30},
        {V, -1, kStatic, u"2. 보공 선두 옵션(%) :", 119, 22, 69, 12},
        {D, 1002, kComboBox, u"", 190, 22, 23, 30},
        {V, -1, kStatic, u"3. 보공 후미 옵션(%) :", 223, 22, 70, 12},
        {D, 1003, kComboBox, u"", 295, 22, 23, 30},
        {L, -1, kStatic, u"4. 유저 직업 :", 15, 41, 46, 8},
        {R1, 1004, kButton, u"제로", 64, 41, 28, 8},
        {R2, 1005, kButton, u"그 외 직업", 101, 41, 45, 8},
        {L, -1, kStatic, u"5. 보공+댐퍼(%) :", 15, 57, 59, 8},
        {L, -1, kStatic, u"6. 공(마력)퍼(%) :", 15, 74, 61, 8},
        {L, -1, kStatic, u"7. 실질 방무(%) :", 15, 91, 61, 8},
        {L, -1, kStatic, u"8. 몬스터 방어율(%) :", 15, 107, 67, 8},
        {G, -1, kButton, u"최적 스펙", 156, 65, 167, 55},
        {L, 1012, kStatic, u"대미지 상승률 : 0.000%", 161, 74, 154, 8},
        {L, 1013, kStatic, u"최적 보공+댐퍼 : 0 %", 161, 85, 154, 8},
        {L, 1014, kStatic, u"최적 공(마력)퍼 : 0 %", 161, 96, 154, 8},
        {L, 1015, kStatic, u"최적 실질 방무 : 0.000000 %", 161, 107, 154, 8},
        {G, -1, kButton, u"무기", 15, 127, 98, 89},
        {G, -1, kButton, u"보조 무기", 123, 127, 98, 89},
        {G, -1, kButton, u"엠블렘", 230, 127, 98, 89},
        {L, 1016, kStatic, u"무기 선두 옵션", 19, 144, 89, 17},
        {L, 1017, kStatic, u"무기 후미 옵션 1", 19, 168, 89, 17},
        {L, 1018, kStatic, u"무기 후미 옵션 2", 19, 192, 89, 17},
        {L, 1019, kStatic, u"보조 선두 옵션", 127, 144, 89, 17},
        {L, 1020, kStatic, u"보조 후미 옵션 1", 127, 168, 89, 17},
        {L, 1021, kStatic, u"보조 후미 옵션 2", 127, 192, 89, 17},
        {L, 1022, kStatic, u"엠블 선두 옵션", 234, 144, 89, 17},
        {L, 1023, kStatic, u"엠블 후미 옵션 1", 234, 168, 89, 17},
        {L, 1024, kStatic, u"엠블 후미 옵션 2", 234, 192, 89, 17},
        {H, -1, kStatic, u"무기류 잠재능력의 수치를 제외한 능력치를 입력해주세요.", 7, 7, 331, 8},
        {P, 1025, kButton, u"잠재능력 비교(&P)...", 150, 229, 76, 14},
        {P, 1026, kButton, u"방어율별 최적 배치(&D)...", 232, 229, 96, 14},
    });
}

TEST(DialogTemplateImage, AboutBox)
{
    const DialogTemplateImage image(*FindDialogTemplate(tarvel::IDD_ABOUTBOX));
    const Header h = TemplateReader(image).Read();
    EXPECT_EQ(h.exStyle, 0u);
    EXPECT_EQ(h.style, 0x80C800C0u);
    EXPECT_EQ(h.cx, 170);
    EXPECT_EQ(h.cy, 62);
    EXPECT_TRUE(h.caption == u"타르벨 정보");
    // Must stop the test on a mismatch, because the items are indexed directly afterwards.
    ASSERT_EQ(h.items.size(), 5u);
    // The icon control names icon resource 128 by number.
    EXPECT_EQ(h.items[0].style, 0x50000003u);
    EXPECT_EQ(h.items[0].classAtom, kStatic);
    // A number here shows that the reader took the resource branch of ReadItem, not the text one.
    EXPECT_EQ(h.items[0].resource, tarvel::IDR_MAINFRAME);
    EXPECT_EQ(h.items[1].style, 0x50020080u);
    EXPECT_EQ(h.items[2].style, 0x50020000u);
    // The version, an ampersand as itself, as the title's line.
    EXPECT_EQ(h.items[3].style, 0x50020080u);
    // Checks the prefix alone, so the test does not have to change with each version number.
    EXPECT_TRUE(h.items[3].text.starts_with(u"버전 "));
    // The low bit makes this the default push button, the one Enter presses; the group and tab
    // stop bits are set as well.
    EXPECT_EQ(h.items[4].style, 0x50030001u);
    EXPECT_EQ(h.items[4].id, IDOK);
    EXPECT_EQ(h.items[4].classAtom, kButton);
    EXPECT_TRUE(h.items[4].text == u"확인");
}

TEST(DialogTemplateImage, SweepBox)
{
    const DialogTemplateImage image(*FindDialogTemplate(tarvel::IDD_SWEEP_DIALOG));
    const Header h = TemplateReader(image).Read();
    EXPECT_EQ(h.exStyle, 0u);
    EXPECT_EQ(h.style, 0x80C800C0u);
    EXPECT_EQ(h.cx, 320);
    EXPECT_EQ(h.cy, 200);
    EXPECT_TRUE(h.caption == u"방어율별 최적 배치");
    ASSERT_EQ(h.items.size(), 3u);
    // One line, an ampersand as itself.
    EXPECT_EQ(h.items[0].style, 0x5002008Cu);
    EXPECT_EQ(h.items[0].classAtom, kStatic);
    // A bordered list box with a vertical scroll bar, as high as the
    // template says, a tab stop.
    EXPECT_EQ(h.items[1].style, 0x50A30100u);
    // The identifier is checked because code finds the table through it; the label above it is
    // checked for style and class alone.
    EXPECT_EQ(h.items[1].id, tarvel::IDC_SWEEP_TABLE);
    EXPECT_EQ(h.items[1].classAtom, kListBox);
    EXPECT_EQ(h.items[2].style, 0x50030001u);
    EXPECT_EQ(h.items[2].id, IDOK);
    EXPECT_TRUE(h.items[2].text == u"확인");
}

} // namespace
