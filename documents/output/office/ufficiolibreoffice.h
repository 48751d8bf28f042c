#pragma once

#include <memory>

namespace vorkan::core {
class ConsegnaDocumenti;
class EditorUfficio;
class GriglieUfficio;
class ModelliUfficio;
class UfficioDocumenti;
} // namespace vorkan::core

namespace vorkan::documents {

// The office layer's implementations of the office interfaces of the code below it
// (core/documents/ufficio.h): LibreOffice for conversions and PDFs, the print command for
// prints, the layer's own files for grid exports, template filling, editor documents and
// the preview and print of finished documents. The program registers each one in
// apps/Vorkan/installazioni.cpp; the tests that need the real layer do the same.
class UfficioFileLocali
{
public:
    UfficioFileLocali();
    ~UfficioFileLocali();
    UfficioFileLocali(const UfficioFileLocali &) = delete;
    UfficioFileLocali &operator=(const UfficioFileLocali &) = delete;

    core::UfficioDocumenti &Ufficio();
    core::GriglieUfficio &Griglie();
    core::ModelliUfficio &Modelli();
    core::EditorUfficio &Editor();
    core::ConsegnaDocumenti &Consegna();

private:
    struct Implementazioni;
    std::unique_ptr<Implementazioni> m_implementazioni;
};

} // namespace vorkan::documents
