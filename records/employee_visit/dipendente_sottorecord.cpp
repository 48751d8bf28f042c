#include "records/employee_visit/dipendente_sottorecord.h"

#include "core/base/conversioni.h"
#include "records/employee_visit/colonnexml.h"

namespace vorkan::records {

using namespace core;

namespace {

const QString kDipRis = u"DIP_RIS"_qs;
const QString kDipPrgSrvSan = u"DIP_PRG_SRV_SAN"_qs;
const QString kDipVac = u"DIP_VAC"_qs;

// The rows of the filter's employee and company deleted one by one in one unit of work:
// all or none. A filter without the employee would name every employee's rows.
template<class L> bool CancellaRigheDipendente(L &lista, const QString &tabella, const TFiltroDipendente &filtro)
{
    if (filtro.GetCodice() == 0) {
        lista.Svuota();
        lista.SetUltimoErrore(u"Cancellazione delle righe di "_qs + tabella
                              + u" rifiutata: dipendente non indicato."_qs);
        return false;
    }
    // Read before the unit opens: an unfinished unit would undo the caller's enclosing one.
    if (!lista.CaricaPerDipendente(filtro, false))
        return false;
    UnitOfWork lavoro(lista.GetDatabase());
    for (int i = 0; i < lista.Conta(); ++i) {
        auto *r = lista.Elemento(i);
        r->SetStato(tstrDelete);
        if (!r->Cancella()) {
            lavoro.Rollback();
            lista.SetUltimoErrore(r->GetUltimoErrore());
            return false;
        }
    }
    if (!lavoro.Commit()) {
        lista.SetUltimoErrore(lavoro.Errore());
        return false;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------- TR_Dip_Ris

const TabellaColonne<TR_Dip_Ris> &TR_Dip_Ris::Colonne()
{
    using T = TabellaColonne<TR_Dip_Ris>;
    // The exposure's columns with the children ScriviEsposizioneXML writes.
    static const T colonne = [] {
        const auto e = ColonneEsposizione<TR_Dip_Ris>();
        return T{
            T::Intero("COD_DIP", &TR_Dip_Ris::m_COD_DIP).Chiave(),
            e[0].Xml("descrizione").Voce(int(TipoTabella::RischioDipendente)),
            e[1].Xml("UMiRis")
                .Voce(int(TipoTabella::UnitaMisuraRischi))
                .Confronto("Dipendente - Rischio - Unità di misura esposizione modificata"),
            e[2].Xml("ValRis").Confronto("Dipendente - Rischio - Valore esposizione modificato"),
            e[3].Xml("UMiTem")
                .Voce(int(TipoTabella::UnitaMisuraTempo))
                .Confronto("Dipendente - Rischio - Unità di misura tempo di esposizione modificato"),
            e[4].Xml("ValTem").Confronto("Dipendente - Rischio - Valore del tempo esposizione modificato"),
            e[5].Xml("NotRis").Confronto("Dipendente - Rischio - Note modificate"),
            T::Intero("COD_AZI", &TR_Dip_Ris::m_COD_AZI).Chiave(),
        };
    }();
    return colonne;
}

TR_Dip_Ris::TR_Dip_Ris(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kDipRis);
    DichiaraChiavi();
}

bool TRL_Dip_Ris::CaricaPerDipendente(const TFiltroDipendente &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kDipRis, CondizioneSottoRecordDipendente(filtro), esattamenteUno);
}

bool TRL_Dip_Ris::CaricaPerFiltro(const TFiltroDipendenteRischio &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kDipRis, CondizioneFiltro(filtro), esattamenteUno);
}

int TR_Dip_Ris::ConfrontaImportazione(const TR_Dip_Ris &importato, QStringList *log)
{
    return ConfrontaColonne(*this, importato, log);
}

bool TRL_Dip_Ris::CancellaPerDipendente(const TFiltroDipendente &filtro)
{
    return CancellaRigheDipendente(*this, kDipRis, filtro);
}

TR_Dip_Ris *TRL_Dip_Ris::Trova(const TFiltroDipendenteRischio &filtro)
{
    return TrovaRiga(*this, [&](const TR_Dip_Ris &r) {
        return r.GetCOD_DIP() == filtro.GetCOD_DIP() && r.GetCOD_RIS() == filtro.GetCOD_RIS()
            && r.GetCOD_AZI() == filtro.GetCOD_AZI();
    });
}

// ---------------------------------------------------------------- TR_Dip_Prg_Srv_San

const TabellaColonne<TR_Dip_Prg_Srv_San> &TR_Dip_Prg_Srv_San::Colonne()
{
    using T = TabellaColonne<TR_Dip_Prg_Srv_San>;
    using P = TR_Dip_Prg_Srv_San;
    static const T colonne = {
        T::Intero("COD_DIP", &P::m_COD_DIP).Chiave(),
        T::Intero("COD_ESA", &P::m_COD_ESA).Chiave().Xml("esame").Voce(int(TipoTabella::Esame)),
        T::Intero("COD_SCA", &P::m_COD_SCA)
            .Chiave()
            .Xml("scadenza")
            .Voce(int(TipoTabella::Scadenza))
            .Confronto("Dipendente - PSS - Periodicità esame modificata"),
        // Its child carries the number, not the stored letter: read by LeggiXML itself.
        T::Codice("TIP_VIM", &P::m_TIP_VIM, ConvertiTipoVisitaProtocolloInCodice, ConvertiCodiceTipoVisita)
            .Confronto("Dipendente - PSS - Tipologia della visita medica modificata"),
        T::Intero("COD_AZI", &P::m_COD_AZI).Chiave(),
    };
    return colonne;
}

TR_Dip_Prg_Srv_San::TR_Dip_Prg_Srv_San(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kDipPrgSrvSan);
    DichiaraChiavi();
}

TR_Dip_Prg_Srv_San::~TR_Dip_Prg_Srv_San() = default;

TR_Esame *TR_Dip_Prg_Srv_San::GetEsame() { return CaricaVoce(m_esame, *this, m_COD_ESA); }

TR_Scadenza *TR_Dip_Prg_Srv_San::GetScadenza() { return CaricaVoce(m_scadenza, *this, m_COD_SCA); }

bool TRL_Dip_Prg_Srv_San::CaricaPerDipendente(const TFiltroDipendente &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kDipPrgSrvSan, CondizioneSottoRecordDipendente(filtro), esattamenteUno);
}

bool TRL_Dip_Prg_Srv_San::CaricaPerFiltro(const TFiltroDipendentePSS &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kDipPrgSrvSan, CondizioneFiltro(filtro), esattamenteUno);
}

int TR_Dip_Prg_Srv_San::ConfrontaImportazione(const TR_Dip_Prg_Srv_San &importato, QStringList *log)
{
    return ConfrontaColonne(*this, importato, log);
}

bool TRL_Dip_Prg_Srv_San::CancellaPerDipendente(const TFiltroDipendente &filtro)
{
    return CancellaRigheDipendente(*this, kDipPrgSrvSan, filtro);
}

TR_Dip_Prg_Srv_San *TRL_Dip_Prg_Srv_San::Trova(const TFiltroDipendentePSS &filtro)
{
    return TrovaRiga(*this, [&](const TR_Dip_Prg_Srv_San &r) {
        return r.GetCOD_DIP() == filtro.GetCOD_DIP() && r.GetCOD_ESA() == filtro.GetCOD_ESA()
            && r.GetCOD_SCA() == filtro.GetCOD_SCA() && r.GetCOD_AZI() == filtro.GetCOD_AZI();
    });
}

// ---------------------------------------------------------------- TR_Dip_Vaccinazioni

const TabellaColonne<TR_Dip_Vaccinazioni> &TR_Dip_Vaccinazioni::Colonne()
{
    using T = TabellaColonne<TR_Dip_Vaccinazioni>;
    using V = TR_Dip_Vaccinazioni;
    static const T colonne = {
        T::Intero("COD_DIP", &V::m_COD_DIP).Chiave(),
        T::Codice("COD_VAC", &V::m_COD_VAC, ConvertiVaccinazioneInCodice, ConvertiCodiceInVaccinazione)
            .Conversione(
                &V::letteraVaccino,
                [](V &v, const Valore &x) { v.m_COD_VAC = ConvertiCodiceInVaccinazione(x.toString().trimmed()); })
            .Chiave()
            .Xml("Vaccinazione"),
        T::Codice("TIP_OBB", &V::m_TIP_OBB, ConvertiObbligoVaccinaleInCodice, ConvertiCodiceInObbligoVaccinale)
            .Xml("Obbligatorieta")
            .Confronto("Dipendente - Vaccinazioni - Obbligatorietà modificata"),
        T::Intero("COD_AZI", &V::m_COD_AZI).Chiave(),
    };
    return colonne;
}

TR_Dip_Vaccinazioni::TR_Dip_Vaccinazioni(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(kDipVac);
    DichiaraChiavi();
}

Valore TR_Dip_Vaccinazioni::letteraVaccino(const TR_Dip_Vaccinazioni &v)
{
    const QString lettera = ConvertiVaccinazioneInCodice(v.m_COD_VAC);
    if (!lettera.isEmpty())
        return lettera;
    // No vaccine of the table: the letter the row was read with, so that an update does
    // not blank the key of a vaccine this release does not know.
    const Valore letta = v.ValoreChiave(u"COD_VAC"_qs);
    return letta.isNull() ? Valore(lettera) : letta;
}

void TR_Dip_Vaccinazioni::LeggiRiga(const Riga &riga)
{
    RecordConColonne::LeggiRiga(riga);
    ImpostaChiave(u"COD_VAC"_qs, riga.Testo(u"COD_VAC"_qs).trimmed());
}

bool TRL_Dip_Vaccinazioni::CaricaPerDipendente(const TFiltroDipendente &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kDipVac, CondizioneSottoRecordDipendente(filtro), esattamenteUno);
}

bool TRL_Dip_Vaccinazioni::CaricaPerFiltro(const TFiltroDipendenteVaccinazione &filtro, bool esattamenteUno)
{
    return CaricaCondizione(kDipVac, CondizioneFiltro(filtro), esattamenteUno);
}

int TR_Dip_Vaccinazioni::ConfrontaImportazione(const TR_Dip_Vaccinazioni &importato, QStringList *log)
{
    return ConfrontaColonne(*this, importato, log);
}

bool TRL_Dip_Vaccinazioni::CancellaPerDipendente(const TFiltroDipendente &filtro)
{
    return CancellaRigheDipendente(*this, kDipVac, filtro);
}

TR_Dip_Vaccinazioni *TRL_Dip_Vaccinazioni::Trova(const TFiltroDipendenteVaccinazione &filtro)
{
    return TrovaRiga(*this, [&](const TR_Dip_Vaccinazioni &r) {
        return r.GetCOD_DIP() == filtro.GetCOD_DIP() && r.GetCOD_VAC() == filtro.GetCOD_VAC()
            && r.GetCOD_AZI() == filtro.GetCOD_AZI();
    });
}

} // namespace vorkan::records
