#include "services/protocollimansioni.h"

#include "core/base/conversioni.h"
#include "core/db/database.h"
#include "records/company/mansioni.h"
#include "services/protocolli.h"

#include <memory>
#include <vector>

namespace vorkan::services {

using namespace core;
using namespace records;

namespace {

const QString kErroreLettura = u"Impossibile leggere il protocollo della mansione."_qs;

template<class L, class F> Esito carica(L &lista, int mansione)
{
    F filtro;
    filtro.SetCOD_MAN(mansione);
    if (!lista.Carica(filtro, {}, false) && !lista.GetUltimoErrore().isEmpty())
        return Esito::fallito(kErroreLettura, lista.GetUltimoErrore());
    return Esito::riuscito();
}

template<class R> std::vector<R *> puntatori(const std::vector<std::unique_ptr<R>> &righe)
{
    std::vector<R *> p;
    for (const auto &r : righe)
        p.push_back(r.get());
    return p;
}

} // namespace

Esito MansioniConProtocollo(QSet<int> &mansioni, Database *db)
{
    mansioni.clear();
    try {
        Database *base = DatabaseOPredefinito(db);
        for (const char16_t *tabella : {u"MANSIONI_ESAMI_SCADENZE", u"MANSIONI_RISCHI", u"MANSIONI_VACCINAZIONI"}) {
            const fb::ResultSet rs =
                base->Seleziona(u"SELECT DISTINCT COD_MAN FROM "_qs + QString::fromUtf16(tabella));
            for (int r = 0; r < rs.ContaRighe(); ++r)
                mansioni.insert(rs.valore(r, 0).toInt());
        }
    } catch (const fb::Error &e) {
        return Esito::fallito(kErroreLettura, e.messaggio());
    }
    return Esito::riuscito();
}

Esito LeggiProtocolloMansione(int mansione, RigheProtocolloMansione &righe, Database *db)
{
    righe = {};
    TRL_Mansioni_Esami_Scadenza esami(db);
    TRL_Mansioni_Rischi rischi(db);
    TRL_Mansioni_Vaccinazioni vaccini(db);
    for (const Esito &e : {carica<TRL_Mansioni_Esami_Scadenza, TFiltroMansioniEsamiScadenze>(esami, mansione),
                           carica<TRL_Mansioni_Rischi, TFiltroMansioniRischi>(rischi, mansione),
                           carica<TRL_Mansioni_Vaccinazioni, TFiltroMansioniVaccinazioni>(vaccini, mansione)})
        if (!e.ok)
            return e;
    for (int i = 0; i < esami.Conta(); ++i)
        righe.esami.append(
            {esami.Elemento(i)->GetCOD_ESA(), esami.Elemento(i)->GetCOD_SCA(), esami.Elemento(i)->GetTIP_VIM()});
    for (int i = 0; i < rischi.Conta(); ++i)
        righe.rischi.append(rischi.Elemento(i)->GetCOD_RIS());
    for (int i = 0; i < vaccini.Conta(); ++i)
        righe.vaccinazioni.append({vaccini.Elemento(i)->GetCOD_VAC(), vaccini.Elemento(i)->GetTIP_OBB()});
    return Esito::riuscito();
}

Esito ScriviProtocolloMansione(int mansione, const RigheProtocolloMansione &righe, Database *db)
{
    if (mansione <= 0)
        return Esito::fallito(u"Mansione non valorizzata"_qs);
    std::vector<std::unique_ptr<TR_Mansioni_Esami_Scadenze>> esami;
    for (const auto &e : righe.esami) {
        auto r = std::make_unique<TR_Mansioni_Esami_Scadenze>(tstrInsert, db);
        r->SetCOD_MAN(mansione);
        r->SetCOD_ESA(e.esame);
        r->SetCOD_SCA(e.scadenza);
        r->SetTIP_VIM(e.tipoVisita);
        esami.push_back(std::move(r));
    }
    std::vector<std::unique_ptr<TR_Mansioni_Rischi>> rischi;
    for (const int c : righe.rischi) {
        auto r = std::make_unique<TR_Mansioni_Rischi>(tstrInsert, db);
        r->SetCOD_MAN(mansione);
        r->SetCOD_RIS(c);
        rischi.push_back(std::move(r));
    }
    std::vector<std::unique_ptr<TR_Mansioni_Vaccinazioni>> vaccini;
    for (const auto &[vaccino, obbligo] : righe.vaccinazioni) {
        auto r = std::make_unique<TR_Mansioni_Vaccinazioni>(tstrInsert, db);
        r->SetCOD_MAN(mansione);
        r->SetCOD_VAC(vaccino);
        r->SetTIP_OBB(obbligo);
        vaccini.push_back(std::move(r));
    }
    UnitOfWork unita(db);
    TRL_Mansioni_Esami_Scadenza listaEsami(db);
    TRL_Mansioni_Rischi listaRischi(db);
    TRL_Mansioni_Vaccinazioni listaVaccini(db);
    TFiltroMansioniEsamiScadenze fe;
    fe.SetCOD_MAN(mansione);
    TFiltroMansioniRischi fr;
    fr.SetCOD_MAN(mansione);
    TFiltroMansioniVaccinazioni fv;
    fv.SetCOD_MAN(mansione);
    QString errore;
    if (!listaEsami.SostituisciPerFiltro(fe, puntatori(esami)))
        errore = listaEsami.GetUltimoErrore();
    else if (!listaRischi.SostituisciPerFiltro(fr, puntatori(rischi)))
        errore = listaRischi.GetUltimoErrore();
    else if (!listaVaccini.SostituisciPerFiltro(fv, puntatori(vaccini)))
        errore = listaVaccini.GetUltimoErrore();
    else if (unita.Commit())
        return Esito::riuscito();
    else
        errore = unita.Errore();
    unita.Rollback();
    return Esito::fallito(u"Impossibile memorizzare il protocollo della mansione."_qs, errore);
}

Esito UnisciProtocolliMansioni(const QList<int> &sorgenti, RigheProtocolloMansione &unione, Database *db)
{
    unione = {};
    ProgrammaUnito programma;
    RischiUniti rischi;
    VaccinazioniUnite vaccinazioni;
    const std::span<const int> codici(sorgenti.constData(), size_t(sorgenti.size()));
    for (const Esito &e : {UnisciProgrammiMansioni(codici, programma, db), UnisciRischiMansioni(codici, rischi, db),
                           UnisciVaccinazioniMansioni(codici, vaccinazioni, db)})
        if (!e.ok)
            return e;
    for (const EsameProgramma &e : programma.esami)
        unione.esami.append({e.esame, CodiceScadenzaProgramma(e, db), 0});
    unione.rischi = rischi.codici;
    for (int i = 0; i < vaccinazioni.vaccini.size(); ++i)
        unione.vaccinazioni.append({ConvertiCodiceInVaccinazione(vaccinazioni.vaccini[i]), vaccinazioni.obblighi[i]});
    return Esito::riuscito();
}

} // namespace vorkan::services
