#pragma once
// Numbers by which the code reaches windows, controls, strings and the icon.

namespace tarvel {

// Window templates.
inline constexpr int IDD_ABOUTBOX = 100;
inline constexpr int IDD_TARVEL_DIALOG = 102;
// The player's lines against the best ("잠재능력 비교"); controls 1101-1199.
inline constexpr int IDD_COMPARE_DIALOG = 104;
// The best layout by monster defense ("방어율별 최적 배치"); controls 1201-1299.
inline constexpr int IDD_SWEEP_DIALOG = 106;
// The stats as the game shows them, the player's lines included ("게임 능력치로
// 채우기"), opened from the comparison window; controls 1301-1399.
inline constexpr int IDD_GAME_STATS_DIALOG = 108;
// What re-rolling costs and the plan that reaches a target ("재설정 계획");
// controls 1401-1499.
inline constexpr int IDD_REROLL_PLAN_DIALOG = 120;

// Icon.
inline constexpr int IDR_MAINFRAME = 128;

// Controls of the main window.
inline constexpr int IDC_STATIC = -1; // labels and group boxes the code never addresses
inline constexpr int IDC_IED_FIRST_COMBO = 1001;
inline constexpr int IDC_BOSS_FIRST_COMBO = 1002;
inline constexpr int IDC_BOSS_TRAILING_COMBO = 1003;
inline constexpr int IDC_JOB_ZERO = 1004;
inline constexpr int IDC_JOB_OTHER = 1005;
inline constexpr int IDC_BOSS_DAMAGE_EDIT = 1006;
inline constexpr int IDC_ATTACK_EDIT = 1007;
inline constexpr int IDC_IGNORE_DEFENSE_EDIT = 1008;
inline constexpr int IDC_MONSTER_DEFENSE_EDIT = 1009;
inline constexpr int IDC_CALCULATE = 1010;
inline constexpr int IDC_ABOUT = 1011;
inline constexpr int IDC_RESULT_GAIN = 1012;
inline constexpr int IDC_RESULT_BOSS = 1013;
inline constexpr int IDC_RESULT_ATTACK = 1014;
inline constexpr int IDC_RESULT_IGNORE_DEFENSE = 1015;
inline constexpr int IDC_WEAPON_LINE_1 = 1016;
inline constexpr int IDC_WEAPON_LINE_2 = 1017;
inline constexpr int IDC_WEAPON_LINE_3 = 1018;
inline constexpr int IDC_SECONDARY_LINE_1 = 1019;
inline constexpr int IDC_SECONDARY_LINE_2 = 1020;
inline constexpr int IDC_SECONDARY_LINE_3 = 1021;
inline constexpr int IDC_EMBLEM_LINE_1 = 1022;
inline constexpr int IDC_EMBLEM_LINE_2 = 1023;
inline constexpr int IDC_EMBLEM_LINE_3 = 1024;
// The buttons of the strip under the main window: the comparison and sweep
// windows, whose entries the menu has too.
inline constexpr int IDC_COMPARE = 1025;
inline constexpr int IDC_SWEEP = 1026;

// Controls of the comparison window. The player's lines, by item and
// position (entry 3 * item + position of a layout, from 1101).
inline constexpr int IDC_CURRENT_WEAPON_LINE_1 = 1101;
inline constexpr int IDC_CURRENT_WEAPON_LINE_2 = 1102;
inline constexpr int IDC_CURRENT_WEAPON_LINE_3 = 1103;
inline constexpr int IDC_CURRENT_SECONDARY_LINE_1 = 1104;
inline constexpr int IDC_CURRENT_SECONDARY_LINE_2 = 1105;
inline constexpr int IDC_CURRENT_SECONDARY_LINE_3 = 1106;
inline constexpr int IDC_CURRENT_EMBLEM_LINE_1 = 1107;
inline constexpr int IDC_CURRENT_EMBLEM_LINE_2 = 1108;
inline constexpr int IDC_CURRENT_EMBLEM_LINE_3 = 1109;
// The best layout's lines of each item.
inline constexpr int IDC_BEST_WEAPON_LINES = 1111;
inline constexpr int IDC_BEST_SECONDARY_LINES = 1112;
inline constexpr int IDC_BEST_EMBLEM_LINES = 1113;
// The player's gain, the best's gain, and the gap between them; the rule an
// illegal layout breaks takes the first.
inline constexpr int IDC_CURRENT_GAIN = 1121;
inline constexpr int IDC_BEST_GAIN = 1122;
inline constexpr int IDC_BEST_OVER_CURRENT = 1123;
// The plain answer at the top of the results: which item to re-roll first,
// how much it can gain, which results to keep.
inline constexpr int IDC_REROLL_ANSWER = 1124;
// One row per re-rolled item, top to bottom: its name, the rank of the
// player's lines, its best option, how many options beat the player's lines.
inline constexpr int IDC_REROLL_ITEM_1 = 1131;
inline constexpr int IDC_REROLL_ITEM_2 = 1132;
inline constexpr int IDC_REROLL_ITEM_3 = 1133;
inline constexpr int IDC_REROLL_RANK_1 = 1141;
inline constexpr int IDC_REROLL_RANK_2 = 1142;
inline constexpr int IDC_REROLL_RANK_3 = 1143;
inline constexpr int IDC_REROLL_BEST_1 = 1151;
inline constexpr int IDC_REROLL_BEST_2 = 1152;
inline constexpr int IDC_REROLL_BEST_3 = 1153;
inline constexpr int IDC_REROLL_BETTER_1 = 1161;
inline constexpr int IDC_REROLL_BETTER_2 = 1162;
inline constexpr int IDC_REROLL_BETTER_3 = 1163;
// Opens the game-stats window: "게임 능력치로 채우기...".
inline constexpr int IDC_FILL_FROM_GAME = 1171;
// Opens the re-roll plan for the lines the lists show.
inline constexpr int IDC_OPEN_REROLL_PLAN = 1172;
// Controls of the sweep window.
inline constexpr int IDC_SWEEP_TABLE = 1201;
// Controls of the game-stats window: the three stats as the game shows them.
inline constexpr int IDC_GAME_BOSS_DAMAGE_EDIT = 1301;
inline constexpr int IDC_GAME_ATTACK_EDIT = 1302;
inline constexpr int IDC_GAME_IGNORE_DEFENSE_EDIT = 1303;

// Controls of the re-roll plan window. The chance fields, by item, line
// (first, trailing) and kind (boss, attack, ignore defense): field
// 1401 + 6 * item + 3 * line + kind. The emblem has no boss field, so 1413
// and 1416 stay unused.
inline constexpr int IDC_PLAN_WEAPON_FIRST_BOSS = 1401;
inline constexpr int IDC_PLAN_WEAPON_FIRST_ATTACK = 1402;
inline constexpr int IDC_PLAN_WEAPON_FIRST_IGNORE_DEFENSE = 1403;
inline constexpr int IDC_PLAN_WEAPON_TRAILING_BOSS = 1404;
inline constexpr int IDC_PLAN_WEAPON_TRAILING_ATTACK = 1405;
inline constexpr int IDC_PLAN_WEAPON_TRAILING_IGNORE_DEFENSE = 1406;
inline constexpr int IDC_PLAN_SECONDARY_FIRST_BOSS = 1407;
inline constexpr int IDC_PLAN_SECONDARY_FIRST_ATTACK = 1408;
inline constexpr int IDC_PLAN_SECONDARY_FIRST_IGNORE_DEFENSE = 1409;
inline constexpr int IDC_PLAN_SECONDARY_TRAILING_BOSS = 1410;
inline constexpr int IDC_PLAN_SECONDARY_TRAILING_ATTACK = 1411;
inline constexpr int IDC_PLAN_SECONDARY_TRAILING_IGNORE_DEFENSE = 1412;
inline constexpr int IDC_PLAN_EMBLEM_FIRST_ATTACK = 1414;
inline constexpr int IDC_PLAN_EMBLEM_FIRST_IGNORE_DEFENSE = 1415;
inline constexpr int IDC_PLAN_EMBLEM_TRAILING_ATTACK = 1417;
inline constexpr int IDC_PLAN_EMBLEM_TRAILING_IGNORE_DEFENSE = 1418;
// The cost of one re-roll of each item, by item.
inline constexpr int IDC_PLAN_COST_WEAPON = 1421;
inline constexpr int IDC_PLAN_COST_SECONDARY = 1422;
inline constexpr int IDC_PLAN_COST_EMBLEM = 1423;
// The target in percent of the best layout's damage.
inline constexpr int IDC_PLAN_TARGET = 1425;
// For Zero: the pair re-rolls with the weapon's chances and cost.
inline constexpr int IDC_PLAN_ZERO_NOTE = 1426;
// The results: the state or the expected cost, the median and 90 %, the item
// to re-roll first, the results to keep, and each item's odds by row.
inline constexpr int IDC_PLAN_SUMMARY = 1431;
inline constexpr int IDC_PLAN_SPREAD = 1432;
inline constexpr int IDC_PLAN_FIRST_ITEM = 1433;
inline constexpr int IDC_PLAN_KEEP = 1434;
inline constexpr int IDC_PLAN_ODDS_1 = 1441;
inline constexpr int IDC_PLAN_ODDS_2 = 1442;
inline constexpr int IDC_PLAN_ODDS_3 = 1443;

// The accept command and the about box's button "확인". A macro, as Windows'
// own headers define it, with the same value: either may come first.
#ifndef IDOK
#define IDOK 1
#endif
// The cancel command and a dialog's button "취소", likewise.
#ifndef IDCANCEL
#define IDCANCEL 2
#endif

// Strings.
inline constexpr int IDS_ABOUTBOX = 101;
// Menu entries beside the about entry: "잠재능력 비교(&P)...", "방어율별 최적 배치(&D)...".
inline constexpr int IDS_COMPAREBOX = 105;
inline constexpr int IDS_SWEEPBOX = 107;
// The page's button that copies its setup link, and what it says after a
// copy and where the browser refused one.
inline constexpr int IDS_COPY_LINK = 131;
inline constexpr int IDS_LINK_COPIED = 132;
inline constexpr int IDS_LINK_NOT_COPIED = 133;
inline constexpr int AFX_IDS_APP_TITLE = 57344;
// Shown when the help key finds no help to start.
inline constexpr int AFX_IDP_FAILED_TO_LAUNCH_HELP = 61703;
inline constexpr int IDP_PARSE_INT = 61712;
inline constexpr int IDP_PARSE_REAL = 61713;
inline constexpr int IDP_PARSE_INT_RANGE = 61714;
inline constexpr int IDP_PARSE_REAL_RANGE = 61715;
// Caption of the single button of a message box.
inline constexpr int IDS_MESSAGE_OK = 61800;

} // namespace tarvel
