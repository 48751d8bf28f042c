/*
 * Reads, checks and writes price entries, which are found by owner, kind and item code. Company
 * lists and tariffs share the same records and differ just in the owner: positive for a company,
 * -1 to -5 for a tariff. Saving one price and importing a tariff both load the whole list of a
 * kind with CaricaVoci and hand it to SalvaTipo, which writes that list for the owner it is given.
 * For this reason a failed load has to stop them before they write.
 */
#include "billing/prezziario.h"

#include "core/base/codici.h"
#include "core/base/money.h"
#include "core/db/database.h"
#include "records/company/prezziario.h"

#include <QRegularExpression>

namespace vorkan::billing {

using namespace core;

namespace {

bool NumeroIntero(const QString &testo, int &valore)
{
    // One to four digits with no sign or separator, so toInt cannot overflow: " 22 " gives 22,
    // while "22,5", "-4" and "12345" are refused and leave `valore` as it was.
    static const QRegularExpression cifre(u"^\\d{1,4}$"_qs);
    if (!cifre.match(testo.trimmed()).hasMatch())
        return false;
    valore = testo.trimmed().toInt();
    return true;
}

// The entries of the owner of that kind (and that item, when not 0) into the list; false
// with the reason when they cannot be read (none is no failure).
bool CaricaVoci(records::TRL_Azi_Prezziario &lista, int proprietario, int tipo, QString &errore)
{
    TFiltroAziendaPrezziario filtro;
    filtro.SetCOD_AZI(proprietario);
    filtro.SetTIPO(tipo);
    // Carica also returns false when there are no entries; an error text is what tells a real
    // failure from an empty list.
    if (lista.Carica(filtro, false) || lista.GetUltimoErrore().isEmpty())
        return true;
    errore = lista.GetUltimoErrore();
    return false;
}

} // namespace

bool IsTipoVaccinazioni(int tipo) { return tipo == int(TipoTabella::Vaccinazione); }

// Both ends are included: -1 and -5 are tariffs, while 0, -6 and a company's positive code are
// not.
bool IsTariffario(int proprietario) { return proprietario <= -1 && proprietario >= -kTariffari; }

QString NomeTariffario(int tariffario) { return u"Tariffario "_qs + QString::number(-tariffario); }

std::optional<Prezzo> PrezzoDiListino(int proprietario, int tipo, int codice, Database *db)
{
    TFiltroAziendaPrezziario filtro;
    filtro.SetCOD_AZI(proprietario);
    filtro.SetTIPO(tipo);
    filtro.SetCODICE(codice);
    records::TRL_Azi_Prezziario lista(DatabaseOPredefinito(db));
    // A zero owner or code ends here before the query runs, and Elemento(0) is reached after a
    // successful load.
    if (proprietario == 0 || codice == 0 || !lista.Carica(filtro, true))
        return std::nullopt;
    return Prezzo{lista.Elemento(0)->GetPREZZO(), lista.Elemento(0)->GetIVA()};
}

QStringList ControllaPrezzoSingolo(const PrezzoSingolo &p)
{
    QStringList righe;
    // A vaccination needs no item, as its code is fixed; for the other kinds either the edited
    // entry's code or a newly chosen one will do. The checks do not stop at the first problem, so
    // an entry left blank gets three lines: item, amount and rate.
    if (p.tipo != int(TipoTabella::Vaccinazione) && p.codiceEsistente <= 0 && p.codiceScelto <= 0)
        righe << u"Esame non impostato."_qs;
    Money importo;
    if (p.importo.trimmed().isEmpty())
        righe << u"Importo non impostato."_qs;
    else if (!Money::Parse(p.importo, importo))
        righe << u"Importo impostato non correttamente."_qs;
    int iva = 0;
    if (p.iva.trimmed().isEmpty())
        righe << u"Iva non impostata."_qs;
    else if (!NumeroIntero(p.iva, iva))
        righe << u"Iva impostata non correttamente."_qs;
    return righe;
}

bool SalvaPrezzoSingolo(const PrezzoSingolo &p, int &codiceSalvato, QStringList &errori, Database *db)
{
    const QStringList controlli = ControllaPrezzoSingolo(p);
    if (!controlli.isEmpty()) {
        errori << controlli;
        return false;
    }
    Database *d = DatabaseOPredefinito(db);
    // The code of the entry being edited wins over the chosen one: with 12 existing and 30 chosen,
    // the price is stored under 12.
    const int codice = p.tipo == int(TipoTabella::Vaccinazione) ? kCodiceVaccinazioni
        : p.codiceEsistente > 0                                 ? p.codiceEsistente
                                                                : p.codiceScelto;
    // The list of the kind is written again whole: the entry of the item is replaced, the
    // others stay as they were, all in the save's one unit of work.
    records::TRL_Azi_Prezziario lista(d);
    QString errore;
    // Going on with a list that could not be read would write it back without the entries it
    // failed to load.
    if (!CaricaVoci(lista, p.proprietario, p.tipo, errore)) {
        errori << u"Prezzo non salvato: "_qs + errore;
        return false;
    }
    Money importo;
    (void)Money::Parse(p.importo, importo);
    records::TR_Azi_Prezziario *voce = nullptr;
    for (int i = 0; i < lista.Conta() && !voce; ++i) {
        if (lista.Elemento(i)->GetCODICE() == codice)
            voce = lista.Elemento(i);
    }
    if (!voce) {
        auto nuova = std::make_unique<records::TR_Azi_Prezziario>(tstrInsert, d);
        // The plain pointer stays good after the move: the list takes over ownership, while the
        // record itself stays where it is in memory.
        voce = nuova.get();
        lista.Aggiungi(std::move(nuova));
    }
    voce->SetTIPO(p.tipo);
    voce->SetCODICE(codice);
    voce->SetPREZZO(importo);
    // ControllaPrezzoSingolo has already accepted this text and the amount's, so neither
    // conversion is checked again.
    voce->SetIVA(p.iva.trimmed().toInt());
    if (!lista.SalvaTipo(p.proprietario, p.tipo)) {
        errori << u"Prezzo non salvato: "_qs + lista.GetUltimoErrore();
        return false;
    }
    codiceSalvato = codice;
    return true;
}

bool EliminaPrezzo(int proprietario, int tipo, int codice, QString &errore, Database *db)
{
    TFiltroAziendaPrezziario filtro;
    filtro.SetCOD_AZI(proprietario);
    filtro.SetTIPO(tipo);
    filtro.SetCODICE(codice);
    records::TRL_Azi_Prezziario lista(DatabaseOPredefinito(db));
    // The zero tests come first, so that no deletion is run with a filter lacking its owner or
    // item.
    if (proprietario == 0 || codice == 0 || !lista.EliminaPerFiltro(filtro)) {
        errore = lista.GetUltimoErrore();
        return false;
    }
    return true;
}

bool ImportaTariffario(int azienda, int tipo, int tariffario, QString &errore, Database *db)
{
    // Requiring a positive company code keeps an import from overwriting a tariff, whose owner
    // code is negative.
    if (azienda <= 0 || !IsTariffario(tariffario)) {
        errore = u"Tariffario non importato: azienda o tariffario non validi."_qs;
        return false;
    }
    Database *d = DatabaseOPredefinito(db);
    records::TRL_Azi_Prezziario lista(d);
    if (!CaricaVoci(lista, tariffario, tipo, errore))
        return false;
    // The entries were loaded under the tariff's code and are saved under the company's; the
    // tariff itself is not written.
    if (!lista.SalvaTipo(azienda, tipo)) {
        errore = lista.GetUltimoErrore();
        return false;
    }
    return true;
}

} // namespace vorkan::billing
