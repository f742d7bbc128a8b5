#pragma once
// What the calculator window shows, written out as a user reads it: the
// expectations the window tests compare against.

#include <QString>
#include <QStringList>

namespace window_texts {

inline const QString kCaption = QStringLiteral("타르벨");
inline const QString kNotInteger = QStringLiteral("정수를 입력하십시오.");

// The nine line labels before any calculation and after a rejected one.
inline const QStringList kSlotNames{
    QStringLiteral("무기 선두 옵션"), QStringLiteral("무기 후미 옵션 1"), QStringLiteral("무기 후미 옵션 2"),
    QStringLiteral("보조 선두 옵션"), QStringLiteral("보조 후미 옵션 1"), QStringLiteral("보조 후미 옵션 2"),
    QStringLiteral("엠블 선두 옵션"), QStringLiteral("엠블 후미 옵션 1"), QStringLiteral("엠블 후미 옵션 2"),
};

// The result labels as the window opens: a blank before three of the "%".
inline const QStringList kOpeningResults{
    QStringLiteral("대미지 상승률 : 0.000%"),
    QStringLiteral("최적 보공+댐퍼 : 0 %"),
    QStringLiteral("최적 공(마력)퍼 : 0 %"),
    QStringLiteral("최적 실질 방무 : 0.000000 %"),
};

// The result labels after a rejected calculation: no blank before "%".
inline const QStringList kResetResults{
    QStringLiteral("대미지 상승률 : 0.000%"),
    QStringLiteral("최적 보공+댐퍼 : 0%"),
    QStringLiteral("최적 공(마력)퍼 : 0%"),
    QStringLiteral("최적 실질 방무 : 0.000000%"),
};

// All thirteen labels, results first.
inline const QStringList kOpeningTexts = kOpeningResults + kSlotNames;
inline const QStringList kResetTexts = kResetResults + kSlotNames;

} // namespace window_texts
