#include "records/company/mansionireparto.h"

#include "core/base/conversioni.h"
#include "core/filters/termini.h"
#include "records/company/campi.h"

namespace vorkan::records {

using namespace core;

namespace {

const QString kCOD_REP = u"COD_REP"_qs;
const QString kCOD_MAN = u"COD_MAN"_qs;
const QString kCOD_AZI = u"COD_AZI"_qs;
const QString kCOD_ESA = u"COD_ESA"_qs;
const QString kCOD_SCA = u"COD_SCA"_qs;
const QString kCOD_RIS = u"COD_RIS"_qs;
const QString kCOD_VAC = u"COD_VAC"_qs;

} // namespace

ComandoSql CondizionePerReparto(const TFiltroReparto &filtro)
{
    ComandoSql c;
    termini::AggiungiCodice(c, kCOD_REP, filtro.GetCodice());
    termini::AggiungiCodice(c, kCOD_AZI, filtro.GetCOD_AZI());
    return c;
}

// ---------------------------------------------------------------- shared part

TR_RigaMansioneReparto::TR_RigaMansioneReparto(TStatoRecord stato, Database *db, const QString &tabella)
    : TMyRecord(stato, db)
{
    SetTabella(tabella);
}

TR_Mansione *TR_RigaMansioneReparto::GetMansione() { return CaricaVoce(m_mansione, *this, m_COD_MAN); }

void TR_RigaMansioneReparto::AggiungiReparto()
{
    PulisciValori();
    if (GetStato() == tstrInsert || GetStato() == tstrUpdate)
        AggiungiValore(kCOD_REP, m_COD_REP);
}

void TR_RigaMansioneReparto::LeggiCodici(const Riga &r)
{
    m_COD_REP = int(r.Intero(kCOD_REP));
    m_COD_MAN = int(r.Intero(kCOD_MAN));
    m_COD_AZI = int(r.Intero(kCOD_AZI));
}

void TR_RigaMansioneReparto::CopiaCodici(const TR_RigaMansioneReparto &altro)
{
    m_COD_REP = altro.m_COD_REP;
    m_COD_MAN = altro.m_COD_MAN;
    m_COD_AZI = altro.m_COD_AZI;
}

// ---------------------------------------------------------------- REP_MANSIONI

TR_Rep_Mansioni::TR_Rep_Mansioni(TStatoRecord stato, Database *db)
    : TR_RigaMansioneReparto(stato, db, QString::fromUtf16(Tabella))
{
    ImpostaChiave(kCOD_REP, 0);
    ImpostaChiave(kCOD_MAN, 0);
    ImpostaChiave(kCOD_AZI, 0);
}

void TR_Rep_Mansioni::RiempiValori(bool)
{
    AggiungiReparto();
    AggiungiValore(kCOD_MAN, m_COD_MAN);
    AggiungiValore(kCOD_AZI, m_COD_AZI);
}

void TR_Rep_Mansioni::LeggiRiga(const Riga &r)
{
    LeggiCodici(r);
    ImpostaChiave(kCOD_REP, m_COD_REP);
    ImpostaChiave(kCOD_MAN, m_COD_MAN);
    ImpostaChiave(kCOD_AZI, m_COD_AZI);
}

void TR_Rep_Mansioni::CreaCopia(const TMyRecord &sorgente)
{
    if (const auto *s = dynamic_cast<const TR_Rep_Mansioni *>(&sorgente))
        CopiaCodici(*s);
}

bool TR_Rep_Mansioni::Corrisponde(const Filtro &f) const
{
    return m_COD_REP == f.GetCOD_REP() && m_COD_MAN == f.GetCOD_MAN() && m_COD_AZI == f.GetCOD_AZI();
}

// ---------------------------------------------------------------- REP_MAN_DES

TR_Rep_Man_Des::TR_Rep_Man_Des(TStatoRecord stato, Database *db)
    : TR_RigaMansioneReparto(stato, db, QString::fromUtf16(Tabella))
{
    ImpostaChiave(kCOD_REP, 0);
    ImpostaChiave(kCOD_MAN, 0);
    ImpostaChiave(kCOD_AZI, 0);
}

void TR_Rep_Man_Des::RiempiValori(bool)
{
    AggiungiReparto();
    AggiungiValore(kCOD_MAN, m_COD_MAN);
    AggiungiValore(kCOD_AZI, m_COD_AZI);
    AggiungiValore(u"DES_MAN"_qs, m_DES_MAN);
}

void TR_Rep_Man_Des::LeggiRiga(const Riga &r)
{
    LeggiCodici(r);
    m_DES_MAN = r.Testo(u"DES_MAN"_qs);
    ImpostaChiave(kCOD_REP, m_COD_REP);
    ImpostaChiave(kCOD_MAN, m_COD_MAN);
    ImpostaChiave(kCOD_AZI, m_COD_AZI);
}

void TR_Rep_Man_Des::CreaCopia(const TMyRecord &sorgente)
{
    if (const auto *s = dynamic_cast<const TR_Rep_Man_Des *>(&sorgente)) {
        CopiaCodici(*s);
        m_DES_MAN = s->m_DES_MAN;
    }
}

bool TR_Rep_Man_Des::Corrisponde(const Filtro &f) const
{
    return m_COD_REP == f.GetCOD_REP() && m_COD_MAN == f.GetCOD_MAN() && m_COD_AZI == f.GetCOD_AZI();
}

// ---------------------------------------------------------------- REP_MAN_PRG_SRV_SAN

TR_Rep_Man_Prg_Srv_San::TR_Rep_Man_Prg_Srv_San(TStatoRecord stato, Database *db)
    : TR_RigaMansioneReparto(stato, db, QString::fromUtf16(Tabella))
{
    ImpostaChiave(kCOD_REP, 0);
    ImpostaChiave(kCOD_MAN, 0);
    ImpostaChiave(kCOD_ESA, 0);
    ImpostaChiave(kCOD_SCA, 0);
    ImpostaChiave(kCOD_AZI, 0);
}

TR_Esame *TR_Rep_Man_Prg_Srv_San::GetEsame() { return CaricaVoce(m_esame, *this, m_COD_ESA); }

TR_Scadenza *TR_Rep_Man_Prg_Srv_San::GetScadenza() { return CaricaVoce(m_scadenza, *this, m_COD_SCA); }

void TR_Rep_Man_Prg_Srv_San::RiempiValori(bool)
{
    AggiungiReparto();
    AggiungiValore(kCOD_MAN, m_COD_MAN);
    AggiungiValore(kCOD_ESA, m_COD_ESA);
    AggiungiValore(kCOD_SCA, m_COD_SCA);
    AggiungiValore(u"TIP_VIM"_qs, ConvertiTipoVisitaProtocolloInCodice(m_TIP_VIM));
    AggiungiValore(kCOD_AZI, m_COD_AZI);
}

void TR_Rep_Man_Prg_Srv_San::LeggiRiga(const Riga &r)
{
    LeggiCodici(r);
    m_COD_ESA = int(r.Intero(kCOD_ESA));
    m_COD_SCA = int(r.Intero(kCOD_SCA));
    m_TIP_VIM = ConvertiCodiceTipoVisita(r.Testo(u"TIP_VIM"_qs).trimmed());
    ImpostaChiave(kCOD_REP, m_COD_REP);
    ImpostaChiave(kCOD_MAN, m_COD_MAN);
    ImpostaChiave(kCOD_ESA, m_COD_ESA);
    ImpostaChiave(kCOD_SCA, m_COD_SCA);
    ImpostaChiave(kCOD_AZI, m_COD_AZI);
}

void TR_Rep_Man_Prg_Srv_San::CreaCopia(const TMyRecord &sorgente)
{
    if (const auto *s = dynamic_cast<const TR_Rep_Man_Prg_Srv_San *>(&sorgente)) {
        CopiaCodici(*s);
        m_COD_ESA = s->m_COD_ESA;
        m_COD_SCA = s->m_COD_SCA;
        m_TIP_VIM = s->m_TIP_VIM;
    }
}

bool TR_Rep_Man_Prg_Srv_San::Corrisponde(const Filtro &f) const
{
    return m_COD_REP == f.GetCOD_REP() && m_COD_MAN == f.GetCOD_MAN() && m_COD_ESA == f.GetCOD_ESA()
           && m_COD_SCA == f.GetCOD_SCA() && m_COD_AZI == f.GetCOD_AZI();
}

// ---------------------------------------------------------------- REP_MAN_RIS

TR_Rep_Man_Ris::TR_Rep_Man_Ris(TStatoRecord stato, Database *db)
    : ConEsposizione(stato, db, QString::fromUtf16(Tabella))
{
    ImpostaChiave(kCOD_REP, 0);
    ImpostaChiave(kCOD_MAN, 0);
    ImpostaChiave(kCOD_RIS, 0);
    ImpostaChiave(kCOD_AZI, 0);
}

void TR_Rep_Man_Ris::RiempiValori(bool)
{
    AggiungiReparto();
    AggiungiValore(kCOD_MAN, m_COD_MAN);
    AggiungiValoriEsposizione();
    AggiungiValore(kCOD_AZI, m_COD_AZI);
}

void TR_Rep_Man_Ris::LeggiRiga(const Riga &r)
{
    LeggiCodici(r);
    LeggiEsposizione(r);
    ImpostaChiave(kCOD_REP, m_COD_REP);
    ImpostaChiave(kCOD_MAN, m_COD_MAN);
    ImpostaChiave(kCOD_RIS, GetCOD_RIS());
    ImpostaChiave(kCOD_AZI, m_COD_AZI);
}

void TR_Rep_Man_Ris::CreaCopia(const TMyRecord &sorgente)
{
    if (const auto *s = dynamic_cast<const TR_Rep_Man_Ris *>(&sorgente)) {
        CopiaCodici(*s);
        CopiaEsposizione(*s);
    }
}

bool TR_Rep_Man_Ris::Corrisponde(const Filtro &f) const
{
    return m_COD_REP == f.GetCOD_REP() && m_COD_MAN == f.GetCOD_MAN() && GetCOD_RIS() == f.GetCOD_RIS()
           && m_COD_AZI == f.GetCOD_AZI();
}

// ---------------------------------------------------------------- REP_MAN_VAC

TR_Rep_Man_Vac::TR_Rep_Man_Vac(TStatoRecord stato, Database *db)
    : TR_RigaMansioneReparto(stato, db, QString::fromUtf16(Tabella))
{
    ImpostaChiave(kCOD_REP, 0);
    ImpostaChiave(kCOD_MAN, 0);
    ImpostaChiave(kCOD_VAC, QString());
    ImpostaChiave(kCOD_AZI, 0);
}

void TR_Rep_Man_Vac::RiempiValori(bool)
{
    AggiungiReparto();
    AggiungiValore(kCOD_MAN, m_COD_MAN);
    AggiungiValore(kCOD_VAC, ConvertiVaccinazioneInCodice(m_COD_VAC));
    AggiungiValore(u"TIP_OBB"_qs, ConvertiObbligoVaccinaleInCodice(m_TIP_OBB));
    AggiungiValore(kCOD_AZI, m_COD_AZI);
}

void TR_Rep_Man_Vac::LeggiRiga(const Riga &r)
{
    LeggiCodici(r);
    const QString lettera = r.Testo(kCOD_VAC).trimmed();
    m_COD_VAC = ConvertiCodiceInVaccinazione(lettera);
    m_TIP_OBB = ConvertiCodiceInObbligoVaccinale(r.Testo(u"TIP_OBB"_qs).trimmed());
    ImpostaChiave(kCOD_REP, m_COD_REP);
    ImpostaChiave(kCOD_MAN, m_COD_MAN);
    // The stored letter, as the WHERE of update and delete must match it.
    ImpostaChiave(kCOD_VAC, r.Testo(kCOD_VAC));
    ImpostaChiave(kCOD_AZI, m_COD_AZI);
}

void TR_Rep_Man_Vac::CreaCopia(const TMyRecord &sorgente)
{
    if (const auto *s = dynamic_cast<const TR_Rep_Man_Vac *>(&sorgente)) {
        CopiaCodici(*s);
        m_COD_VAC = s->m_COD_VAC;
        m_TIP_OBB = s->m_TIP_OBB;
    }
}

bool TR_Rep_Man_Vac::Corrisponde(const Filtro &f) const
{
    return m_COD_REP == f.GetCOD_REP() && m_COD_MAN == f.GetCOD_MAN() && m_COD_VAC == f.GetCOD_VAC()
           && m_TIP_OBB == f.GetTIP_OBB() && m_COD_AZI == f.GetCOD_AZI();
}

} // namespace vorkan::records
