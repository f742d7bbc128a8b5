// The Windows re-roll plan window driven through real window messages by
// control identifier: opened by its button in the comparison window,
// chances typed character by character, its labels read, its fields' names.

#include "compare_dlg.h"
#include "dialog_driver.h"
#include "layout_notation.h"
#include "modal_watcher.h"
#include "plan_round_rates.h"
#include "reroll_plan_dlg.h"
#include "reroll_plan_fields.h"
#include "reroll_plan_texts.h"
#include "resource_ids.h"
#include "wide_text.h"
#include "window_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace tarvel;
using tarvel::win32::Wide;

const CalculationInputs kInputs{};
// The same numbers as the window's defaults are spelled out here only to change the job: the last
// member must be set and aggregate initialisation takes the members in order.
const CalculationInputs kZero{0, 0, 66.67, 300, JobKind::Zero};
const LineValues kValues{};


// The text must be valid notation, since the parse result is dereferenced without a check.
PotentialLayout Layout(std::string_view text) { return *ParseLayout(text); }

std::wstring TextOf(HWND window)
{
    // One character more than the length leaves room for the terminating null; the count
    // GetWindowTextW returns leaves it out, so the resize cuts it off again. For "99" the buffer
    // is 3 long and ends as 2; an empty text ends as 0.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The composed texts are narrow UTF-8 and the controls hold wide text, so expected values pass
// through here before they are compared.
std::wstring W(const std::string& utf8) { return Wide(Utf16Text(utf8)); }

class Win32RerollPlanTest : public testing::Test {
protected:
    // The typed texts live for the whole program, not for one window. Without clearing them a test
    // would open with the chances of the test before it, and the prompt for chances would not be
    // there to check.
    void SetUp() override { ProgramPlanFieldTexts().clear(); }

    // Each test must call this before Type or any other use of the driver, which is null until
    // then. The window is not opened in SetUp because the inputs and the current lines differ from
    // test to test.
    void Open(const CalculationInputs& inputs, const PotentialLayout& current)
    {
        driver = std::make_unique<DialogDriver>(std::make_unique<CRerollPlanDlg>(inputs, kValues, current, nullptr));
    }

    // As a user types: the focus into the field, its text selected, then
    // one character after the other.
    void Type(int id, const std::wstring& text)
    {
        // With TRUE as the last argument the first one is the control to focus. Going through the
        // dialog message instead of SetFocus lets the dialog manager keep its own state, such as
        // the default button, in step.
        SendMessageW(driver->Window(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(driver->Item(id)), TRUE);
        // The selection covers the whole text, so the first character typed replaces what the
        // field held.
        SendMessageW(driver->Item(id), EM_SETSEL, 0, -1);
        // An empty text has no character that could replace the selection, so the Delete key
        // removes it.
        if (text.empty())
            driver->PressKey(id, VK_DELETE);
        // The characters are posted, so they wait in the queue until Pump dispatches them in
        // order.
        for (const wchar_t c : text)
            PostMessageW(driver->Item(id), WM_CHAR, c, 1);
        driver->Pump();
        // A fatal failure here leaves only this helper; the calling test runs on.
        ASSERT_EQ(driver->Text(id), text);
    }

    void TypeRoundRates()
    {
        // The table holds narrow strings; the iterator constructor widens them one char at a time,
        // which is right for ASCII only.
        for (const TypedChance& chance : kRoundRates)
            Type(chance.fieldId, std::wstring(chance.text, chance.text + std::char_traits<char>::length(chance.text)));
    }

    std::unique_ptr<DialogDriver> driver;
};

TEST_F(Win32RerollPlanTest, TypedChancesGiveThePlan)
{
    const PotentialLayout current = Layout("222/222/222");
    Open(kInputs, current);
    // Only a part of the prompt is looked for, so the rest of its wording can change without
    // breaking the test.
    EXPECT_NE(driver->Text(IDC_PLAN_SUMMARY).find(L"확률을 입력하면"), std::wstring::npos);
    EXPECT_EQ(driver->Text(IDC_PLAN_FIRST_ITEM), L"");
    EXPECT_EQ(driver->Text(IDC_PLAN_TARGET), L"99");
    TypeRoundRates();
    // The expected texts come from the same functions the rest of the program offers, so this
    // checks that the window reads its fields and fills its labels rightly, not the plan's
    // numbers. The 99.0 must agree with the target the window opens with.
    const PlanTexts texts =
        ComposePlanTexts(PlanRerolls(kInputs, kValues, current, RoundRates(), PlanSettings{}), kValues, 99.0);
    EXPECT_EQ(driver->Text(IDC_PLAN_SUMMARY), W(texts.summary));
    EXPECT_EQ(driver->Text(IDC_PLAN_SPREAD), W(texts.spread));
    EXPECT_EQ(driver->Text(IDC_PLAN_FIRST_ITEM), W(texts.firstItem));
    EXPECT_EQ(driver->Text(IDC_PLAN_KEEP), W(texts.keep));
    // The odds count from 0 and the label identifiers from 1, so the third label shows odds[2].
    const std::vector<ItemOdds> odds = FindItemOdds(kInputs, kValues, current, RoundRates());
    EXPECT_EQ(driver->Text(IDC_PLAN_ODDS_3), W(FormatItemOddsText(odds[2])));
}

TEST_F(Win32RerollPlanTest, InvalidChanceIsSaidInWordsWithoutAMessageBox)
{
    Open(kInputs, Layout("222/222/222"));
    // It must be alive before the typing starts: a message box that opened would otherwise hold
    // the test in its modal loop, while this records and closes it.
    const ModalWatcher watcher;
    TypeRoundRates();
    Type(IDC_PLAN_WEAPON_TRAILING_BOSS, L"x");
    EXPECT_EQ(driver->Text(IDC_PLAN_SUMMARY), L"무기 후미 보공 칸에는 숫자를 입력하십시오.");
    // An invalid field must empty the other answers, so that no plan from the earlier, valid
    // chances stays beside the message.
    for (const int id : {IDC_PLAN_SPREAD, IDC_PLAN_FIRST_ITEM, IDC_PLAN_KEEP, IDC_PLAN_ODDS_1})
        EXPECT_EQ(driver->Text(id), L"") << id;
    // The text is a number again, but together with the other chances of the weapon's trailing
    // line it goes beyond 100, which has a message of its own.
    Type(IDC_PLAN_WEAPON_TRAILING_BOSS, L"90");
    EXPECT_EQ(driver->Text(IDC_PLAN_SUMMARY), L"무기 후미 줄의 확률을 모두 더하면 100을 넘습니다.");
    Type(IDC_PLAN_WEAPON_TRAILING_BOSS, L"6");
    Type(IDC_PLAN_COST_SECONDARY, L"");
    EXPECT_EQ(driver->Text(IDC_PLAN_SUMMARY), L"보조 무기 1회 비용 칸에는 숫자를 입력하십시오.");
    EXPECT_TRUE(watcher.Seen().empty());
}

TEST_F(Win32RerollPlanTest, AnswerFollowsTargetAndCost)
{
    const PotentialLayout current = Layout("222/222/222");
    Open(kInputs, current);
    TypeRoundRates();
    // Kept before the target changes, to show that the summary is composed anew.
    const std::wstring at99 = driver->Text(IDC_PLAN_SUMMARY);
    Type(IDC_PLAN_TARGET, L"90");
    EXPECT_NE(driver->Text(IDC_PLAN_SUMMARY), at99);
    Type(IDC_PLAN_COST_WEAPON, L"2.5");
    PlanSettings settings;
    // These settings mirror what was typed: target 90 and weapon cost 2.5. The other two cost
    // fields were left alone and count as 1.0.
    settings.dTargetPercent = 90.0;
    settings.aCosts = {2.5, 1.0, 1.0};
    EXPECT_EQ(driver->Text(IDC_PLAN_SUMMARY),
              W(ComposePlanTexts(PlanRerolls(kInputs, kValues, current, RoundRates(), settings), kValues, 90.0).summary));
}

TEST_F(Win32RerollPlanTest, ZeroTakesNoInputForTheSecondary)
{
    Open(kZero, Layout("222/222/222"));
    EXPECT_FALSE(IsWindowEnabled(driver->Item(IDC_PLAN_SECONDARY_FIRST_BOSS)));
    EXPECT_FALSE(IsWindowEnabled(driver->Item(IDC_PLAN_COST_SECONDARY)));
    // An enabled weapon field shows that the secondary's fields were disabled on their own and not
    // the whole window.
    EXPECT_TRUE(IsWindowEnabled(driver->Item(IDC_PLAN_WEAPON_FIRST_BOSS)));
    EXPECT_NE(driver->Text(IDC_PLAN_ZERO_NOTE), L"");
}

// Windows' screen readers name a field after the static text just before it
// in z-order: its row and column.
TEST_F(Win32RerollPlanTest, FieldsAreNamedByRowAndColumn)
{
    Open(kInputs, Layout("222/222/222"));
    for (const PlanField& field : PlanFields()) {
        const HWND previous = GetWindow(driver->Item(field.id), GW_HWNDPREV);
        // Fatal, because the calls below need a window to read.
        ASSERT_NE(previous, nullptr) << field.id;
        wchar_t className[16] = {};
        GetClassNameW(previous, className, 16);
        EXPECT_EQ(std::wstring(className), L"Static") << field.id;
        // The target field is the one exception: its label is a phrase that reads on into the
        // field, not the field's name.
        EXPECT_EQ(TextOf(previous), field.id == IDC_PLAN_TARGET ? L"목표 : 최적 배치 대미지의" : W(std::string(field.name)));
    }
}

// The button opens the plan for the comparison's lines; the typed chances
// stay for the next window of the run.
TEST_F(Win32RerollPlanTest, OpensFromTheComparisonButton)
{
    // The best lines are passed as the current ones, which is what makes the summary below
    // predictable.
    const PotentialLayout best = FindBestLayout(kInputs, kValues).aBestLayout;
    DialogDriver compare(std::make_unique<CCompareDlg>(kInputs, kValues, best, nullptr, nullptr));
    // Set before the plan opens. It is the only chance present, and the summary is still expected
    // to say that the target is met.
    ProgramPlanFieldTexts()[IDC_PLAN_WEAPON_FIRST_BOSS] = u"10";
    bool ownerDisabled = false;
    // The closer writes to these by reference, so they are declared before the watcher and outlive
    // it.
    std::wstring caption, summary;
    const ModalWatcher watcher({[&](HWND plan) {
        wchar_t text[64] = {};
        GetWindowTextW(plan, text, 64);
        caption = text;
        summary = TextOf(GetDlgItem(plan, IDC_PLAN_SUMMARY));
        // This can be asked only in here, while the plan is open; once Click returns, the owner is
        // enabled again, as checked below.
        ownerDisabled = !IsWindowEnabled(compare.Window());
        // A closer given by the test has to close the window itself, or the modal loop would go on
        // and Click would not return.
        ModalWatcher::CloseWithOk(plan);
    }});
    compare.Click(IDC_OPEN_REROLL_PLAN);
    ASSERT_EQ(watcher.Seen().size(), 1u);
    EXPECT_EQ(caption, L"재설정 계획");
    EXPECT_TRUE(ownerDisabled);
    // The best lines meet the target already.
    EXPECT_NE(summary.find(L"이미 목표"), std::wstring::npos);
    EXPECT_TRUE(IsWindowEnabled(compare.Window()));
    EXPECT_FALSE(compare.HasEnded());
}

} // namespace
