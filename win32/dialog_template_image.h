#pragma once
// A window template of resources/ in the form the Windows dialog manager
// reads (an extended dialog template), built in memory at run time, so that
// both front-ends lay out the same table.

#include "dialog_template.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace tarvel::win32 {

// Window and control styles as Windows knows them.
DWORD WindowStyleOf(const DialogTemplate& dialogTemplate);
DWORD WindowExStyleOf(const DialogTemplate& dialogTemplate);
DWORD ControlStyleOf(const ControlTemplate& control);

// The template's bytes, ready for CreateDialogIndirectParamW.
class DialogTemplateImage {
public:
    explicit DialogTemplateImage(const DialogTemplate& dialogTemplate);

    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_words.data()); }
    std::size_t SizeInBytes() const { return m_words.size() * sizeof(WORD); }

private:
    void AppendWord(WORD value) { m_words.push_back(value); }
    void AppendDword(DWORD value);
    void AppendText(std::string_view utf8); // UTF-16, zero-terminated
    void AlignToDword();
    void AppendControl(const ControlTemplate& control);

    std::vector<WORD> m_words;
};

} // namespace tarvel::win32
