// Renders the calculator window to PNG files in the given directory:
// window-defaults.png as it opens, window-result.png after a calculation
// with boss damage 200, attack 50, ignore-defense 85 and monster defense 300,
// about-box.png, compare-dialog.png: the comparison window opened on that
// result, with the player's lines 212/131/322 picked, plan-dialog.png: the
// re-roll plan window opened from it with the README's example chances
// typed, and sweep-box.png for that calculation.
// Runs offscreen unless a platform is set; QT_SCALE_FACTOR scales the pictures.

#include "about_dlg.h"
#include "compare_dlg.h"
#include "comparison_grid.h"
#include "layout_notation.h"
#include "dialog_builder.h"
#include "reroll_plan_dlg.h"
#include "resource_ids.h"
#include "sweep_dlg.h"
#include "tarvel_dlg.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarvel-screenshot <output directory>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    CTarvelDlg dialog;
    dialog.show();
    QApplication::processEvents();
    bool saved = dialog.grab().save(out.filePath(QStringLiteral("window-defaults.png")));

    const std::pair<int, const char*> stats[] = {
        {tarvel::IDC_BOSS_DAMAGE_EDIT, "200"},
        {tarvel::IDC_ATTACK_EDIT, "50"},
        {tarvel::IDC_IGNORE_DEFENSE_EDIT, "85"},
        {tarvel::IDC_MONSTER_DEFENSE_EDIT, "300"},
    };
    for (const auto& [id, text] : stats)
        tarvel::FindControl<QLineEdit>(dialog, id)->setText(QString::fromLatin1(text));
    tarvel::FindControl<QPushButton>(dialog, tarvel::IDC_CALCULATE)->click();
    QApplication::processEvents();
    saved = dialog.grab().save(out.filePath(QStringLiteral("window-result.png"))) && saved;

    CAboutDlg about(&dialog);
    about.show();
    QApplication::processEvents();
    saved = about.grab().save(out.filePath(QStringLiteral("about-box.png"))) && saved;
    about.hide();

    CCompareDlg compare(dialog.LastInputs(), dialog.LastValues(),
                        tarvel::FindBestLayout(dialog.LastInputs(), dialog.LastValues()).aBestLayout, &dialog,
                        &dialog);
    const tarvel::PotentialLayout current = *tarvel::ParseLayout("212/131/322");
    for (int index = 0; index < tarvel::kLayoutSize; ++index) {
        auto* list = tarvel::FindControl<QComboBox>(compare, tarvel::GridListId(index));
        const int entry = *tarvel::EntryOfKind(static_cast<tarvel::ItemKind>(index / 3), current[index]);
        list->setCurrentIndex(entry);
        emit list->activated(entry); // as the player's pick
    }
    compare.show();
    QApplication::processEvents();
    saved = compare.grab().save(out.filePath(QStringLiteral("compare-dialog.png"))) && saved;

    // The chances as a player copies them from the game's published table
    // (numbers of the example, not a game's); costs and target as they open.
    CRerollPlanDlg plan(dialog.LastInputs(), dialog.LastValues(), current, &compare);
    const std::pair<int, const char*> chances[] = {
        {tarvel::IDC_PLAN_WEAPON_FIRST_BOSS, "10"},         {tarvel::IDC_PLAN_WEAPON_FIRST_ATTACK, "20"},
        {tarvel::IDC_PLAN_WEAPON_FIRST_IGNORE_DEFENSE, "5"}, {tarvel::IDC_PLAN_WEAPON_TRAILING_BOSS, "6"},
        {tarvel::IDC_PLAN_WEAPON_TRAILING_ATTACK, "15"},    {tarvel::IDC_PLAN_WEAPON_TRAILING_IGNORE_DEFENSE, "4"},
        {tarvel::IDC_PLAN_SECONDARY_FIRST_BOSS, "8"},       {tarvel::IDC_PLAN_SECONDARY_FIRST_ATTACK, "20"},
        {tarvel::IDC_PLAN_SECONDARY_FIRST_IGNORE_DEFENSE, "6"}, {tarvel::IDC_PLAN_SECONDARY_TRAILING_BOSS, "5"},
        {tarvel::IDC_PLAN_SECONDARY_TRAILING_ATTACK, "15"}, {tarvel::IDC_PLAN_SECONDARY_TRAILING_IGNORE_DEFENSE, "5"},
        {tarvel::IDC_PLAN_EMBLEM_FIRST_ATTACK, "20"},       {tarvel::IDC_PLAN_EMBLEM_FIRST_IGNORE_DEFENSE, "6"},
        {tarvel::IDC_PLAN_EMBLEM_TRAILING_ATTACK, "15"},    {tarvel::IDC_PLAN_EMBLEM_TRAILING_IGNORE_DEFENSE, "5"},
    };
    for (const auto& [id, text] : chances) {
        auto* field = tarvel::FindControl<QLineEdit>(plan, id);
        field->setText(QString::fromLatin1(text));
        emit field->textEdited(field->text()); // as the player's typing
    }
    plan.show();
    QApplication::processEvents();
    saved = plan.grab().save(out.filePath(QStringLiteral("plan-dialog.png"))) && saved;
    plan.hide();

    CSweepDlg sweep(dialog.LastInputs(), dialog.LastValues(), &dialog);
    sweep.show();
    QApplication::processEvents();
    saved = sweep.grab().save(out.filePath(QStringLiteral("sweep-box.png"))) && saved;
    return saved ? 0 : 1;
}
