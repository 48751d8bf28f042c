// "Esp.Dip.": the selected company's active employees, one row each in 20 columns, to a
// spreadsheet on the Desktop.
#include "main/schedadipendenti.h"

#include "core/base/avanzamento.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/filters/filtri_dipendente.h"
#include "records/company/azienda.h"
#include "records/company/dipstorico.h"
#include "records/employee_visit/dipendente.h"

#include <QDir>
#include <QStandardItemModel>

#include <memory>
#include <vector>

namespace vorkan::main {

using namespace records;

namespace {

// The list is built on the first call and then shared. Its size sets the sheet's column count and
// its order fixes the column numbers used by EsportaFoglio, so a title inserted or moved here
// means changing those numbers too, the two date columns included.
const QStringList &TitoliDipendenti()
{
    static const QStringList titoli = [] {
        // Holds the place of a column left unfilled, at positions 7 to 9, 11 to 15 and 17 counting
        // from 0, so that the columns after it keep their numbers.
        const QString nonUsare = u"NON USARE"_qs;
        return QStringList{u"COGNOME"_qs,
                           u"NOME"_qs,
                           u"SESSO (M/F)"_qs,
                           u"COMUNE DI NASCITA"_qs,
                           u"PROVINCIA DI NASCITA"_qs,
                           u"DATA DI NASCITA (GG/MM/AAAA)"_qs,
                           u"CODICE FISCALE"_qs,
                           nonUsare,
                           nonUsare,
                           nonUsare,
                           u"TELEFONO"_qs,
                           nonUsare,
                           nonUsare,
                           nonUsare,
                           nonUsare,
                           nonUsare,
                           u"DATA DI ASSUNZIONE (GG/MM/AAAA)"_qs,
                           nonUsare,
                           u"NAZIONALITA"_qs,
                           u"EMAIL"_qs};
    }();
    return titoli;
}

// An invalid date, or one up to and including 1 January 1900, becomes an empty cell; 2 January
// 1900 is the first one written.
QString Data(const QDate &data)
{
    return data.isValid() && data > QDate(1900, 1, 1) ? data.toString(u"dd/MM/yyyy"_qs) : QString();
}

} // namespace

void SchedaDipendenti::EsportaFoglio()
{
    // Asked before the load, so that without a spreadsheet interface no time is spent on the
    // records.
    core::GriglieUfficio *griglie = core::GetGriglieUfficio();
    if (!griglie)
        return core::Errore(core::MessaggioFunzioneNonDisponibile);
    // This company comes from aziendaCorrente(), not from the loaded company the department
    // exports use.
    const int azienda = m_contesto.aziendaCorrente();
    if (azienda <= 0)
        return;
    TRL_Dipendente dipendenti;
    core::TFiltroDipendente filtro;
    filtro.SetCOD_AZI(azienda);
    filtro.SetSoloAttivi(true);
    // Owns the history rows, matched to the employees by position, so it has to live until the
    // loop below has read them. It stays empty when the employees' load returns false, as the
    // second load is then skipped.
    std::vector<std::unique_ptr<TR_Dip_Storico>> storici;
    // No active employee makes a sheet of its titles alone.
    if (dipendenti.Carica(filtro, {}, false) && !dipendenti.CaricaStoriciAllaData(core::Oggi(), storici)) {
        core::Errore(u"Impossibile caricare i dipendenti."_qs, dipendenti.GetUltimoErrore());
        return;
    }
    const QStringList &titoli = TitoliDipendenti();
    // The model gets its full size at once; a position never given an item is an empty cell.
    QStandardItemModel griglia(dipendenti.Conta(), int(titoli.size()));
    griglia.setHorizontalHeaderLabels(titoli);
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(dipendenti.Conta(), u"Esportazione dipendenti"_qs);
    for (int r = 0; r < dipendenti.Conta(); ++r) {
        avanzamento.ImpostaTesti(u"Esportazione dipendenti"_qs,
                                 QString::number(r + 1) + u" di "_qs + QString::number(dipendenti.Conta()), {});
        avanzamento.Aggiorna(1);
        TR_Dipendente *d = dipendenti.Elemento(r);
        // The bound covers a history list left empty or shorter than the employees, and the entry
        // itself may be null. In these cases the telephone and e-mail cells stay empty.
        const TR_Dip_Storico *storico = r < int(storici.size()) ? storici[size_t(r)].get() : nullptr;
        const int sesso = d->GetSessoMF();
        // Pairs of column number and text, so the unused columns are simply left out. The sex is
        // written as M for 1 and F for 2, and any other value gives an empty cell.
        const std::pair<int, QString> celle[] = {
            {0, d->GetCOGNOME()},
            {1, d->GetNOME()},
            {2,
             sesso == 1       ? u"M"_qs
                 : sesso == 2 ? u"F"_qs
                              : QString()},
            {3, d->GetCOM_NAS()},
            {4, d->GetPRO_NAS()},
            {5, Data(d->GetDAT_NAS())},
            {6, d->GetCOD_FIS()},
            {10, storico ? storico->GetTELEFON() : QString()},
            {16, Data(d->GetDAT_ASS())},
            {18, d->GetNAZIONALITA()},
            {19, storico ? storico->GetEMAIL() : QString()},
        };
        // The model takes ownership of each item, so nothing is freed here.
        for (const auto &[colonna, testo] : celle)
            griglia.setItem(r, colonna, new QStandardItem(testo));
    }
    avanzamento.Chiudi();
    const QString cartella = core::GetCartellaDesktop();
    // Only the company's name is cleaned, since it is free text that may hold characters a file
    // name cannot; the ending is fixed.
    const QString file = QDir(cartella).filePath(core::PulisciNomeFile(TR_Azienda::NomeDaCodice(azienda))
                                                 + u"_dipendenti.xlsx"_qs);
    // The dates stay as written, not turned into the spreadsheet's numbers.
    if (griglie->EsportaGrigliaExcel(griglia, {5, 16}, file, false, {}))
        core::Informa(u"Estrazione dati ultimata correttamente."_qs);
}

} // namespace vorkan::main
