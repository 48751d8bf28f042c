/*
 * Reads the system's printers through QPrinterInfo and keeps the program's own choice through
 * GetStampanteScelta and ImpostaStampanteScelta. Both setters go through one check, and the getter
 * of the current printer falls back to the system default.
 */
#include "documents/output/office/widgets/stampanti.h"

#include "documents/output/office/stampa.h"

#include <QPrinterInfo>

namespace vorkan::documents {

QStringList ElencoStampanti() { return QPrinterInfo::availablePrinterNames(); }

QString GetStampantePredefinita() { return QPrinterInfo::defaultPrinterName(); }

QString GetStampanteCorrente()
{
    const QString scelta = GetStampanteScelta();
    return scelta.isEmpty() ? GetStampantePredefinita() : scelta;
}

namespace {

bool Scegli(const QString &nome)
{
    // The system's list is asked for again on each call. The comparison is case-sensitive, so
    // "ufficio" does not match "Ufficio".
    if (nome.isEmpty() || !ElencoStampanti().contains(nome))
        return false;
    ImpostaStampanteScelta(nome);
    return true;
}

} // namespace

bool ImpostaStampantePredefinitaIni(const QString &nome) { return Scegli(nome); }

bool ImpostaStampantePredefinitaWmi(const QString &nome) { return Scegli(nome); }

void GetStampantePredefinitaWmi(QString &nome)
{
    const QString predefinita = GetStampantePredefinita();
    if (!predefinita.isEmpty())
        nome = predefinita;
}

} // namespace vorkan::documents
