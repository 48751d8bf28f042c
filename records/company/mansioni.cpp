#include "records/company/mansioni.h"

#include "core/base/conversioni.h"
#include "records/company/campi.h"

namespace vorkan::records {

using namespace core;

namespace {

const QString kCOD_MAN = u"COD_MAN"_qs;
const QString kCOD_RIS = u"COD_RIS"_qs;
const QString kCOD_ESA = u"COD_ESA"_qs;
const QString kCOD_SCA = u"COD_SCA"_qs;
const QString kCOD_VAC = u"COD_VAC"_qs;
const QString kTIP_VIM = u"TIP_VIM"_qs;
const QString kTIP_OBB = u"TIP_OBB"_qs;

} // namespace

// ---------------------------------------------------------------- MANSIONI_RISCHI

TR_Mansioni_Rischi::TR_Mansioni_Rischi(TStatoRecord stato, Database *db)
    : TMyRecord(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    ImpostaChiave(kCOD_MAN, 0);
    ImpostaChiave(kCOD_RIS, 0);
}

TR_RischioDipendente *TR_Mansioni_Rischi::GetRischio() { return CaricaVoce(m_rischio, *this, m_COD_RIS); }

void TR_Mansioni_Rischi::RiempiValori(bool)
{
    PulisciValori();
    AggiungiValore(kCOD_MAN, m_COD_MAN);
    AggiungiValore(kCOD_RIS, m_COD_RIS);
}

void TR_Mansioni_Rischi::LeggiRiga(const Riga &r)
{
    m_COD_MAN = int(r.Intero(kCOD_MAN));
    m_COD_RIS = int(r.Intero(kCOD_RIS));
    ImpostaChiave(kCOD_MAN, m_COD_MAN);
    ImpostaChiave(kCOD_RIS, m_COD_RIS);
}

void TR_Mansioni_Rischi::CreaCopia(const TMyRecord &sorgente)
{
    if (const auto *s = dynamic_cast<const TR_Mansioni_Rischi *>(&sorgente)) {
        m_COD_MAN = s->m_COD_MAN;
        m_COD_RIS = s->m_COD_RIS;
    }
}

// ---------------------------------------------------------------- MANSIONI_ESAMI_SCADENZE

TR_Mansioni_Esami_Scadenze::TR_Mansioni_Esami_Scadenze(TStatoRecord stato, Database *db)
    : TMyRecord(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    ImpostaChiave(kCOD_MAN, 0);
    ImpostaChiave(kCOD_ESA, 0);
}

TR_Esame *TR_Mansioni_Esami_Scadenze::GetEsame() { return CaricaVoce(m_esame, *this, m_COD_ESA); }

TR_Scadenza *TR_Mansioni_Esami_Scadenze::GetScadenza() { return CaricaVoce(m_scadenza, *this, m_COD_SCA); }

void TR_Mansioni_Esami_Scadenze::RiempiValori(bool)
{
    PulisciValori();
    AggiungiValore(kCOD_MAN, m_COD_MAN);
    AggiungiValore(kCOD_ESA, m_COD_ESA);
    AggiungiValore(kCOD_SCA, m_COD_SCA);
    AggiungiValore(kTIP_VIM, ConvertiTipoVisitaProtocolloInCodice(m_TIP_VIM));
}

void TR_Mansioni_Esami_Scadenze::LeggiRiga(const Riga &r)
{
    m_COD_MAN = int(r.Intero(kCOD_MAN));
    m_COD_ESA = int(r.Intero(kCOD_ESA));
    m_COD_SCA = int(r.Intero(kCOD_SCA));
    m_TIP_VIM = ConvertiCodiceTipoVisita(r.Testo(kTIP_VIM).trimmed());
    ImpostaChiave(kCOD_MAN, m_COD_MAN);
    ImpostaChiave(kCOD_ESA, m_COD_ESA);
}

void TR_Mansioni_Esami_Scadenze::CreaCopia(const TMyRecord &sorgente)
{
    if (const auto *s = dynamic_cast<const TR_Mansioni_Esami_Scadenze *>(&sorgente)) {
        m_COD_MAN = s->m_COD_MAN;
        m_COD_ESA = s->m_COD_ESA;
        m_COD_SCA = s->m_COD_SCA;
        m_TIP_VIM = s->m_TIP_VIM;
    }
}

// ---------------------------------------------------------------- MANSIONI_VACCINAZIONI

TR_Mansioni_Vaccinazioni::TR_Mansioni_Vaccinazioni(TStatoRecord stato, Database *db)
    : TMyRecord(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    ImpostaChiave(kCOD_MAN, 0);
    ImpostaChiave(kCOD_VAC, QString());
}

void TR_Mansioni_Vaccinazioni::RiempiValori(bool)
{
    PulisciValori();
    AggiungiValore(kCOD_MAN, m_COD_MAN);
    AggiungiValore(kCOD_VAC, ConvertiVaccinazioneInCodice(m_COD_VAC));
    AggiungiValore(kTIP_OBB, ConvertiObbligoVaccinaleInCodice(m_TIP_OBB));
}

void TR_Mansioni_Vaccinazioni::LeggiRiga(const Riga &r)
{
    m_COD_MAN = int(r.Intero(kCOD_MAN));
    m_COD_VAC = quint8(ConvertiCodiceInVaccinazione(r.Testo(kCOD_VAC).trimmed()));
    m_TIP_OBB = quint8(ConvertiCodiceInObbligoVaccinale(r.Testo(kTIP_OBB).trimmed()));
    ImpostaChiave(kCOD_MAN, m_COD_MAN);
    ImpostaChiave(kCOD_VAC, r.Testo(kCOD_VAC));
}

void TR_Mansioni_Vaccinazioni::CreaCopia(const TMyRecord &sorgente)
{
    if (const auto *s = dynamic_cast<const TR_Mansioni_Vaccinazioni *>(&sorgente)) {
        m_COD_MAN = s->m_COD_MAN;
        m_COD_VAC = s->m_COD_VAC;
        m_TIP_OBB = s->m_TIP_OBB;
    }
}

} // namespace vorkan::records
