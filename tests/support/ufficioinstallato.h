#pragma once

// The office layer over LibreOffice registered as the program registers it, while alive; a
// test that includes this links the office layer.

#include "core/documents/ufficio.h"
#include "documents/output/office/ufficiolibreoffice.h"

namespace vorkan::test {

class UfficioInstallato
{
public:
    UfficioInstallato()
    {
        core::RegistraUfficioDocumenti(&m_ufficio.Ufficio());
        core::RegistraGriglieUfficio(&m_ufficio.Griglie());
        core::RegistraModelliUfficio(&m_ufficio.Modelli());
        core::RegistraEditorUfficio(&m_ufficio.Editor());
        core::RegistraConsegnaDocumenti(&m_ufficio.Consegna());
    }
    ~UfficioInstallato()
    {
        core::RegistraUfficioDocumenti(nullptr);
        core::RegistraGriglieUfficio(nullptr);
        core::RegistraModelliUfficio(nullptr);
        core::RegistraEditorUfficio(nullptr);
        core::RegistraConsegnaDocumenti(nullptr);
    }
    UfficioInstallato(const UfficioInstallato &) = delete;
    UfficioInstallato &operator=(const UfficioInstallato &) = delete;

private:
    documents::UfficioFileLocali m_ufficio;
};

} // namespace vorkan::test
