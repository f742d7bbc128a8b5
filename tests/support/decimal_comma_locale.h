#pragma once
// Switches the C locale to one whose decimal separator is a comma for the
// life of the object, and back afterwards. Linux and Windows name such a
// locale differently; IsActive() is false when neither name is known.

#include <clocale>
#include <string>

namespace tarvel {

class DecimalCommaLocale {
public:
    DecimalCommaLocale()
    {
        const char* const current = std::setlocale(LC_ALL, nullptr);
        m_previous = current ? current : "C";
        for (const char* name : {"de_DE.UTF-8", "German_Germany.1252", "de-DE"}) {
            if (std::setlocale(LC_ALL, name)) {
                m_active = true;
                break;
            }
        }
    }
    ~DecimalCommaLocale() { std::setlocale(LC_ALL, m_previous.c_str()); }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    bool IsActive() const { return m_active; }

private:
    std::string m_previous;
    bool m_active = false;
};

} // namespace tarvel
