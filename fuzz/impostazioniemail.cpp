// The e-mail settings file, read and taken as settings.
#include "fuzz/ingresso.h"
#include "shell/settings/impostazioniemailxml.h"

// Takes the same file through two paths, the plain XML load into a new settings object and the
// import into ImpostazioniEmail; the second runs whatever the first returned.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dati, size_t quanti)
{
    const QString file = vorkan::fuzz::FileDiIngresso(dati, quanti, u"ImpostazioniEmail.xml"_qs);
    vorkan::shell::TXMLEmail email = vorkan::shell::NuoveImpostazioniEmailXml();
    (void)vorkan::shell::CaricaImpostazioniEmailXml(file, email);
    vorkan::shell::ImpostazioniEmail valori;
    (void)vorkan::shell::ImportaImpostazioniEmail(file, valori);
    return 0;
}
