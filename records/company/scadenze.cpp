#include "records/company/scadenze.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/db/ripristinosalvataggio.h"
#include "core/filters/filtri_azienda.h"
#include "records/company/azienda.h"
#include "records/company/registro.h"

namespace vorkan::records {

using namespace core;

namespace {

// A NOT NULL date column: no date is written as the zero date and read back as none.
template<class R, QDate R::*M> Valore ScriviData(const R &r)
{
    return Valore(IsDataZero(r.*M) ? DataZero() : r.*M);
}
template<class R, QDate R::*M> void LeggiData(R &r, const Valore &v) { r.*M = v.toDate(); }

template<class R, QDate R::*M> typename TabellaColonne<R>::Colonna DataObbligatoria(const char *nome)
{
    return TabellaColonne<R>::Data(nome, M).Conversione(&ScriviData<R, M>, &LeggiData<R, M>);
}

} // namespace

// Control records.

const TabellaColonne<TR_Scadenze> &TR_Scadenze::Colonne()
{
    using R = TR_Scadenze;
    using T = TabellaColonne<R>;
    static const T colonne = {
        T::Intero("ID", &R::m_ID).Numerata(),
        T::Intero("COD_AZI", &R::m_COD_AZI),
        DataObbligatoria<R, &R::m_DAT_INI_SCA>("DAT_INI_SCA"),
        DataObbligatoria<R, &R::m_DAT_FIN_SCA>("DAT_FIN_SCA"),
        DataObbligatoria<R, &R::m_DAT_CREA>("DAT_CREA"),
        T::Testo("DOTTORE", &R::m_DOTTORE, 100),
        T::Flag("CHIUSA", &R::m_CHIUSA),
    };
    return colonne;
}

TR_Scadenze::TR_Scadenze(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

TR_Scadenze::~TR_Scadenze() = default;

void TR_Scadenze::SetID(int v)
{
    m_ID = v;
    ImpostaChiaviDaColonne();
}

TR_Azienda *TR_Scadenze::GetAzienda()
{
    m_azienda.reset();
    TRL_Azienda lista(GetDatabase());
    TFiltroAzienda filtro;
    filtro.SetCodice(m_COD_AZI);
    if (m_COD_AZI != 0 && lista.Carica(filtro, true)) {
        m_azienda = std::make_unique<TR_Azienda>(tstrUpdate, GetDatabase());
        m_azienda->CreaCopia(*lista.Elemento(0));
        for (const auto &k : lista.Elemento(0)->GetChiavi())
            m_azienda->ImpostaChiave(k.nome, k.valore);
    } else if (!lista.GetUltimoErrore().isEmpty()) {
        qCWarning(registroAziende).noquote() << "company of control record" << m_ID << "not read:" << lista.GetUltimoErrore();
    }
    return m_azienda.get();
}

TR_ScadenzeAttivita *TR_Scadenze::ultimaAttivita(int tipo, std::unique_ptr<TR_ScadenzeAttivita> &attivita)
{
    attivita.reset();
    TRL_ScadenzeAttivita lista(GetDatabase());
    TFiltroScadenzeAttivita filtro;
    filtro.SetID(m_ID);
    filtro.SetTIP_ATT(tipo);
    if (lista.Carica(filtro, false, u"DAT_ATT DESC"_qs)) {
        attivita = std::make_unique<TR_ScadenzeAttivita>(tstrUpdate, GetDatabase());
        attivita->CreaCopia(*lista.Elemento(0));
        attivita->SetStato(tstrUpdate);
        for (const auto &k : lista.Elemento(0)->GetChiavi())
            attivita->ImpostaChiave(k.nome, k.valore);
    } else if (!lista.GetUltimoErrore().isEmpty()) {
        qCWarning(registroAziende).noquote() << "activities of control record" << m_ID << "not read:" << lista.GetUltimoErrore();
    }
    return attivita.get();
}

TR_ScadenzeAttivita *TR_Scadenze::GetUltimaEmail() { return ultimaAttivita(1, m_ultimaEmail); }

TR_ScadenzeAttivita *TR_Scadenze::GetUltimaTelefonata() { return ultimaAttivita(2, m_ultimaTelefonata); }

// Details.

const TabellaColonne<TR_ScadenzeDettaglio> &TR_ScadenzeDettaglio::Colonne()
{
    using R = TR_ScadenzeDettaglio;
    using T = TabellaColonne<R>;
    static const T colonne = {
        T::Intero("ID", &R::m_ID).Chiave(),
        T::Testo("NOM_DIP", &R::m_NOM_DIP, 60).Chiave(),
        T::Testo("DES_ESA", &R::m_DES_ESA, 100).Chiave(),
        DataObbligatoria<R, &R::m_DAT_VIS>("DAT_VIS").Chiave(),
        T::Testo("DES_SCA", &R::m_DES_SCA, 255),
        DataObbligatoria<R, &R::m_DT_SCAD>("DT_SCAD"),
    };
    return colonne;
}

TR_ScadenzeDettaglio::TR_ScadenzeDettaglio(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

// Activities.

const TabellaColonne<TR_ScadenzeAttivita> &TR_ScadenzeAttivita::Colonne()
{
    using R = TR_ScadenzeAttivita;
    using T = TabellaColonne<R>;
    static const T colonne = {
        T::Intero("ID", &R::m_ID).Chiave(),
        T::Codice("TIP_ATT", &R::m_TIP_ATT, ConvertiTipoAttivitaInCodice, ConvertiCodiceInTipoAttivita)
            .PrimaLettera()
            .Chiave(),
        DataObbligatoria<R, &R::m_DAT_ATT>("DAT_ATT").Chiave(),
        T::Testo("NOTE", &R::m_NOTE, 255),
        T::Intero("ID_EMAIL", &R::m_ID_EMAIL),
        T::Intero("ID_SMS", &R::m_ID_SMS),
    };
    return colonne;
}

TR_ScadenzeAttivita::TR_ScadenzeAttivita(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

// Lists.

bool TRL_Scadenze::Carica(const TFiltroScadenze &filtro, bool esattamenteUno)
{
    return CaricaRecord<TR_Scadenze>(
        GeneraSelect(QString::fromUtf16(TR_Scadenze::Tabella), CondizioneFiltro(filtro), u"ID"_qs), esattamenteUno);
}

bool TRL_ScadenzeDettaglio::Carica(const TFiltroScadenzeDettaglio &filtro, bool esattamenteUno)
{
    return CaricaRecord<TR_ScadenzeDettaglio>(
        GeneraSelect(QString::fromUtf16(TR_ScadenzeDettaglio::Tabella), CondizioneFiltro(filtro), u"NOM_DIP, DT_SCAD, DES_ESA"_qs),
        esattamenteUno);
}

bool TRL_ScadenzeAttivita::Carica(const TFiltroScadenzeAttivita &filtro, bool esattamenteUno, const QString &ordine)
{
    return CaricaRecord<TR_ScadenzeAttivita>(
        GeneraSelect(QString::fromUtf16(TR_ScadenzeAttivita::Tabella), CondizioneFiltro(filtro), ordine),
        esattamenteUno);
}

bool InserisciControlloScadenze(TR_Scadenze &controllo, const std::vector<std::unique_ptr<TR_ScadenzeDettaglio>> &dettagli)
{
    UnitOfWork uow(controllo.GetDatabase());
    RipristinoSalvataggio ripristino(uow);
    ripristino.Ricorda(&controllo);
    for (const auto &d : dettagli)
        ripristino.Ricorda(d.get());
    bool ok = SalvaRecord(&controllo, false, false);
    for (size_t i = 0; ok && i < dettagli.size(); ++i) {
        dettagli[i]->SetID(controllo.GetID());
        ok = SalvaRecord(dettagli[i].get(), true, false);
        if (!ok)
            controllo.SetUltimoErrore(dettagli[i]->GetUltimoErrore());
    }
    if (ok && uow.Commit())
        return true;
    if (ok)
        controllo.SetUltimoErrore(uow.Errore());
    uow.Rollback();
    return false;
}

} // namespace vorkan::records
