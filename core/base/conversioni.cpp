#include "core/base/conversioni.h"

#include <span>

namespace vorkan::core {

namespace {

// One listed value: index + 1 is its code.
struct Voce {
    const char16_t *memorizzato;
    const char16_t *descrizione;
};

QString memorizzato(std::span<const Voce> voci, int codice)
{
    if (codice < 1 || codice > int(voci.size()))
        return {};
    return QString::fromUtf16(voci[size_t(codice - 1)].memorizzato);
}

int codice(std::span<const Voce> voci, const QString &testo)
{
    if (testo.isEmpty())
        return 0;
    for (size_t i = 0; i < voci.size(); ++i) {
        if (testo == QString::fromUtf16(voci[i].memorizzato))
            return int(i) + 1;
    }
    return 0;
}

QString descrizione(std::span<const Voce> voci, int codice)
{
    if (codice < 1 || codice > int(voci.size()))
        return {};
    return QString::fromUtf16(voci[size_t(codice - 1)].descrizione);
}

constexpr Voce kTipoPersona[] = {
    {u"PP", u"Resp. Prevenzione Protezione"}, {u"AN", u"Antincendio"},         {u"RI", u"Rilevazione Rischi"},
    {u"RU", u"Rilevazione Rumore"},           {u"VI", u"Rilevazione Vibrazioni"}, {u"PR", u"Primo Soccorso"},
    {u"SL", u"Resp. Sicurezza Lavoratori"},
};
constexpr Voce kTipoEnte[] = {{u"AS", u"ASL"}, {u"SE", u"SERT"}};
constexpr Voce kTipoNota[] = {{u"S", u"Sopralluoghi"}};
constexpr Voce kObbligoVaccinale[] = {{u"O", u"Obbligatoria"}, {u"R", u"Raccomandata"}, {u"C", u"Consigliata"}};
constexpr Voce kStatoPagamento[] = {{u"N", u"Non Pagata"}, {u"P", u"Pagata"}, {u"A", u"Acconto"}};
constexpr Voce kTipoAttivita[] = {{u"E", u"Email"}, {u"T", u"Telefonata"}, {u"S", u"SMS"}};
constexpr Voce kLatoNormopatologia[] = {{u"D", u"Dx"}, {u"S", u"Sx"}, {u"DS", u"Dx/Sx"}};
constexpr Voce kVaccinazione[] = {
    {u"T", u"Antitetanica"},  {u"A", u"AntiEpatite A"}, {u"B", u"AntiEpatite B"}, {u"F", u"AntiTifica"},
    {u"R", u"AntiRosolia"},   {u"M", u"AntiMorbillo"},  {u"D", u"AntiDifterite"}, {u"V", u"AntiVaricella"},
    {u"P", u"AntiParotite"},  {u"C", u"AntiCOVID-19"},
};

} // namespace

#define VORKAN_CONVERSIONE(W, tabella)                                                     \
    QString Converti##W##InCodice(int c) { return memorizzato(tabella, c); }               \
    int ConvertiCodiceIn##W(const QString &t) { return codice(tabella, t); }               \
    QString GetDescrizione##W(int c) { return descrizione(tabella, c); }

VORKAN_CONVERSIONE(TipoPersona, kTipoPersona)
VORKAN_CONVERSIONE(TipoEnte, kTipoEnte)
VORKAN_CONVERSIONE(TipoNota, kTipoNota)
VORKAN_CONVERSIONE(ObbligoVaccinale, kObbligoVaccinale)
VORKAN_CONVERSIONE(StatoPagamento, kStatoPagamento)
VORKAN_CONVERSIONE(TipoAttivita, kTipoAttivita)
VORKAN_CONVERSIONE(LatoNormopatologia, kLatoNormopatologia)
VORKAN_CONVERSIONE(Vaccinazione, kVaccinazione)

#undef VORKAN_CONVERSIONE

} // namespace vorkan::core
