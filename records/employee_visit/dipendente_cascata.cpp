// The employee's delete with everything of theirs, its copy into another company or
// department, and the department's delete of its employees.
#include "core/base/date.h"
#include "core/db/catalogo.h"
#include "records/company/reparto.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/registro.h"
#include "records/employee_visit/visita.h"

#include <QSet>

#include <type_traits>

namespace vorkan::records {

using namespace core;

namespace {

// The employee's own rows, by COD_DIP alone: every company's.
TFiltroDipendente PerCodice(int codice)
{
    TFiltroDipendente filtro;
    filtro.SetCodice(codice);
    return filtro;
}

// The legacy rows of one table deleted one by one; a table the database lacks is skipped
// after asking the catalogue, so that no failing statement runs in the unit of work.
template<class L> bool EliminaLegacy(TR_Dipendente &dipendente, Database &db)
{
    using R = std::remove_pointer_t<decltype(std::declval<L &>().Elemento(0))>;
    const QString tabella = QString::fromUtf16(R::Tabella);
    try {
        if (!EsisteTabella(db, tabella)) {
            qCInfo(registroDipendentiVisite).noquote() << tabella << "is not in the database: nothing to delete";
            return true;
        }
    } catch (const fb::Error &e) {
        qCWarning(registroDipendentiVisite).noquote() << tabella << "not looked up:" << e.messaggio();
        dipendente.SetUltimoErrore(e.messaggio());
        return false;
    }
    L lista(&db);
    (void)lista.CaricaPerDipendente(PerCodice(dipendente.GetCOD_DIP()), false);
    return EliminaFigli(dipendente, lista);
}

// The key the row will have: its key columns' values.
template<class R> QString ChiaveRiga(const R &riga)
{
    const auto &t = R::Colonne();
    QStringList valori;
    for (size_t i : t.Chiavi())
        valori << t.ValoreDi(riga, t.Colonne()[i]).toString();
    return valori.join(u'\x1f');
}

// Copies every row of the list under the copy's code and company, the source company's
// rows first; a row whose key another copied row already took is left out (logged).
// False at the first insert that fails, with its reason as the copy's last error.
template<class L> bool CopiaRighe(L &lista, int aziendaSorgente, TR_Dipendente &copia)
{
    using R = std::remove_pointer_t<decltype(lista.Elemento(0))>;
    if (!lista.GetUltimoErrore().isEmpty()) {
        copia.SetUltimoErrore(lista.GetUltimoErrore());
        return false;
    }
    QSet<QString> scritte;
    for (const bool propria : {true, false}) {
        for (int i = 0; i < lista.Conta(); ++i) {
            const R *sorgente = lista.Elemento(i);
            if ((sorgente->GetCOD_AZI() == aziendaSorgente) != propria)
                continue;
            R nuova(tstrInsert, copia.GetDatabase());
            nuova.CreaCopia(*sorgente);
            // A stored letter the record cannot name (a vaccine) travels in its key line.
            for (const TMyRecord::Campo &chiave : sorgente->GetChiavi())
                nuova.ImpostaChiave(chiave.nome, chiave.valore);
            nuova.SetCOD_DIP(copia.GetCOD_DIP());
            nuova.SetCOD_AZI(copia.GetCOD_AZI());
            const QString chiave = ChiaveRiga(nuova);
            if (scritte.contains(chiave)) {
                qCInfo(registroDipendentiVisite).noquote()
                    << sorgente->GetTabella() << "row of company" << sorgente->GetCOD_AZI()
                    << "not copied: the copy has a row with its key";
                continue;
            }
            if (!SalvaRecord(&nuova, false, false)) {
                copia.SetUltimoErrore(nuova.GetUltimoErrore());
                return false;
            }
            scritte.insert(chiave);
        }
    }
    return true;
}

} // namespace

bool TR_Dipendente::eliminaVisite()
{
    TRL_Visita visite(GetDatabase());
    TFiltroVisita filtro;
    // Every doctor's visits go with the employee, or they would stay without him.
    filtro.SetVisibilita(VisibilitaVisite::Tutte());
    filtro.SetCOD_DIP(m_COD_DIP);
    (void)visite.Carica(filtro, u"DAT_VIS DESC"_qs, false, false);
    if (!visite.GetUltimoErrore().isEmpty()) {
        SetUltimoErrore(visite.GetUltimoErrore());
        return false;
    }
    // The visits with their sub-records, table by table for all of them at once.
    QList<TR_Visita *> daEliminare;
    for (int i = 0; i < visite.Conta(); ++i)
        daEliminare.append(visite.Elemento(i));
    QString errore;
    if (TR_Visita::CancellaVisite(daEliminare, errore))
        return true;
    SetUltimoErrore(errore);
    return false;
}

bool TR_Dipendente::eliminaStorico()
{
    TRL_Dip_Storico storico(GetDatabase());
    (void)storico.Carica(PerCodice(m_COD_DIP), false);
    return EliminaFigli(*this, storico);
}

bool TR_Dipendente::eliminaLegacy()
{
    Database &db = *GetDatabase();
    return EliminaLegacy<TRL_Dip_Legacy>(*this, db) && EliminaLegacy<TRL_Dip_Allergia_Legacy>(*this, db)
        && EliminaLegacy<TRL_Dip_Cancerogeni_Legacy>(*this, db) && EliminaLegacy<TRL_Dip_Infortunio_Legacy>(*this, db)
        && EliminaLegacy<TRL_Dip_Lav_Prec_Legacy>(*this, db) && EliminaLegacy<TRL_Dip_Mal_Pro_Legacy>(*this, db)
        && EliminaLegacy<TRL_Dip_Prg_Srv_San_Legacy>(*this, db) && EliminaLegacy<TRL_Dip_Protezione_Legacy>(*this, db)
        && EliminaLegacy<TRL_Dip_Rischio_Legacy>(*this, db)
        && EliminaLegacy<TRL_Dip_Sostanza_Stupefacente_Legacy>(*this, db)
        && EliminaLegacy<TRL_Dip_Vaccinazione_Legacy>(*this, db)
        && EliminaLegacy<TRL_Dip_Normopatologia_Legacy>(*this, db);
}

bool TR_Dipendente::eliminaPropri()
{
    Database *db = GetDatabase();
    TRL_Dip_Prg_Srv_San programma(db);
    TRL_Dip_Ris rischi(db);
    TRL_Dip_Vaccinazioni vaccinazioni(db);
    const TFiltroDipendente filtro = PerCodice(m_COD_DIP);
    (void)programma.CaricaPerDipendente(filtro, false);
    if (!EliminaFigli(*this, programma))
        return false;
    (void)rischi.CaricaPerDipendente(filtro, false);
    if (!EliminaFigli(*this, rischi))
        return false;
    (void)vaccinazioni.CaricaPerDipendente(filtro, false);
    return EliminaFigli(*this, vaccinazioni);
}

bool TR_Dipendente::Cancella()
{
    if (GetStato() != tstrDelete)
        return false;
    SetUltimoErrore({});
    Database *db = nullptr;
    try {
        db = GetDatabase();
    } catch (const fb::Error &e) {
        SetUltimoErrore(e.messaggio());
        return false;
    }
    // The employee goes with everything of theirs or not at all; inside the department's
    // delete this joins its unit of work.
    UnitOfWork lavoro(db);
    // An employee without a code would select the rows of every employee.
    if (m_COD_DIP != 0 && !(eliminaVisite() && eliminaStorico() && eliminaLegacy() && eliminaPropri())) {
        qCWarning(registroDipendentiVisite).noquote() << "employee" << m_COD_DIP << "not deleted:" << GetUltimoErrore();
        lavoro.Rollback();
        return false;
    }
    if (!ConcludiCancellazione(*this, lavoro)) {
        lavoro.Rollback();
        return false;
    }
    return true;
}

std::unique_ptr<TR_Dipendente> TR_Dipendente::CreaCopia(const TR_Dipendente &sorgente, int codiceAzienda,
                                                        int codiceReparto, const QDate &dataAssunzione)
{
    Database *db = sorgente.GetDatabase();
    auto copia = std::make_unique<TR_Dipendente>(tstrInsert, db);
    copia->CreaCopia(static_cast<const TMyRecord &>(sorgente));
    if (codiceAzienda != 0)
        copia->m_COD_AZI = codiceAzienda;
    if (codiceReparto != 0)
        copia->m_COD_REP = codiceReparto;
    if (!IsDataZero(dataAssunzione))
        copia->m_DAT_ASS = dataAssunzione;
    const ListaCampi chiaviPrima = copia->GetChiavi();
    const int codicePrima = copia->m_COD_DIP;

    UnitOfWork lavoro(db);
    auto fallita = [&](const QString &motivo) {
        lavoro.Rollback();
        copia->SetStato(tstrInsert);
        copia->PulisciChiavi();
        for (const Campo &c : chiaviPrima)
            copia->ImpostaChiave(c.nome, c.valore);
        copia->m_COD_DIP = codicePrima;
        copia->SetUltimoErrore(motivo);
        qCWarning(registroDipendentiVisite).noquote()
            << "copy of employee" << sorgente.m_COD_DIP << "not made:" << motivo;
        return std::move(copia);
    };
    // Saved first: the rows below need its new key.
    if (!SalvaRecord(copia.get(), false, false))
        return fallita(copia->GetUltimoErrore());
    const TFiltroDipendente filtro = PerCodice(sorgente.m_COD_DIP);
    TRL_Dip_Storico storico(db);
    TRL_Dip_Prg_Srv_San programma(db);
    TRL_Dip_Ris rischi(db);
    TRL_Dip_Vaccinazioni vaccinazioni(db);
    (void)storico.Carica(filtro, false);
    (void)programma.CaricaPerDipendente(filtro, false);
    (void)rischi.CaricaPerDipendente(filtro, false);
    (void)vaccinazioni.CaricaPerDipendente(filtro, false);
    const int azienda = sorgente.m_COD_AZI;
    if (!CopiaRighe(storico, azienda, *copia) || !CopiaRighe(programma, azienda, *copia)
        || !CopiaRighe(rischi, azienda, *copia) || !CopiaRighe(vaccinazioni, azienda, *copia))
        return fallita(copia->GetUltimoErrore());
    if (!lavoro.Commit())
        return fallita(lavoro.Errore());
    return copia;
}

bool EliminazioneDipendentiRepartoRecord::Elimina(int codiceReparto, Database *db)
{
    // Without a department the filter would name every employee.
    if (codiceReparto == 0)
        return false;
    TRL_Dipendente dipendenti(db);
    TFiltroDipendente filtro;
    filtro.SetCOD_REP(codiceReparto);
    if (!dipendenti.Carica(filtro, {}, false) && !dipendenti.GetUltimoErrore().isEmpty()) {
        qCWarning(registroDipendentiVisite).noquote()
            << "employees of department" << codiceReparto << "not read:" << dipendenti.GetUltimoErrore();
        return false;
    }
    for (int i = 0; i < dipendenti.Conta(); ++i) {
        TR_Dipendente *d = dipendenti.Elemento(i);
        d->SetStato(tstrDelete);
        if (!d->Cancella())
            return false;
    }
    return true;
}

} // namespace vorkan::records
