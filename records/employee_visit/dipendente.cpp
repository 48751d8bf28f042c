#include "records/employee_visit/dipendente.h"

#include "core/base/conversioni.h"
#include "core/base/costanti.h"
#include "core/base/date.h"
#include "core/filters/termini.h"
#include "core/identity/ricerche.h"
#include "records/employee_visit/registro.h"
#include "records/employee_visit/visita.h"

namespace vorkan::records {

using namespace core;

namespace {

const QString kTabella = u"DIPENDENTI"_qs;
const QString kNOM_DIP = u"NOM_DIP"_qs;

bool IsData(const QDate &d) { return !IsDataZero(d); }

} // namespace

const TabellaColonne<TR_Dipendente> &TR_Dipendente::Colonne()
{
    using T = TabellaColonne<TR_Dipendente>;
    using D = TR_Dipendente;
    static const T colonne = {
        T::Intero("COD_DIP", &D::m_COD_DIP).Numerata(),
        T::Testo("NOM_DIP", &D::m_NOM_DIP, LunghezzaNOM_DIP),
        T::Testo("COGNOME", &D::m_COGNOME, LunghezzaCOGNOME),
        T::Testo("NOME", &D::m_NOME, LunghezzaNOME),
        T::Intero("COD_REP", &D::m_COD_REP),
        T::Intero("SESSO", &D::m_SESSO),
        T::Testo("COM_NAS", &D::m_COM_NAS, 60),
        T::Testo("PRO_NAS", &D::m_PRO_NAS, 2),
        T::Data("DAT_NAS", &D::m_DAT_NAS),
        T::Testo("COD_FIS", &D::m_COD_FIS, 16),
        T::Intero("RAZZA", &D::m_RAZZA),
        T::Intero("STATO", &D::m_STATO),
        T::Data("DAT_ASS", &D::m_DAT_ASS),
        T::Flag("ASS_INV", &D::m_ASS_INV),
        T::Data("DAT_LIC", &D::m_DAT_LIC),
        T::Memo("NOT_DIP", &D::m_NOT_DIP),
        T::Intero("SER_MIL", &D::m_SER_MIL),
        T::Flag("SOR_SAN", &D::m_SOR_SAN),
        T::Testo("NAZIONALITA", &D::m_NAZIONALITA),
        T::Flag("DA_RIVIS", &D::m_DA_RIVIS),
        T::Data("DAT_SCAD_1V", &D::m_DAT_SCAD_1V),
        T::Data("DAT_COC", &D::m_DAT_COC),
        T::Flag("CON_PRI", &D::m_CON_PRI),
        T::Intero("COD_AZI", &D::m_COD_AZI).Chiave(),
        T::Data("LAST_MODIFIED", &D::m_LAST_MODIFIED).SoloLettura(),
        T::Testo("LAST_MODIFIED_HOUR", &D::m_LAST_MODIFIED_HOUR).SoloLettura(),
    };
    return colonne;
}

TR_Dipendente::TR_Dipendente(TStatoRecord stato, Database *db)
    : TR_RecordNumerato(stato, db)
    , m_SOR_SAN(true)
{
    SetTabella(kTabella);
    SetGeneratore(u"GEN_DIPENDENTE"_qs);
    DichiaraChiavi();
}

TR_Dipendente::~TR_Dipendente() = default;

TR_Sesso *TR_Dipendente::GetSesso() { return CaricaVoce(m_sesso, *this, m_SESSO); }

TR_StatoDipendente *TR_Dipendente::GetStatoDipendente() { return CaricaVoce(m_statoDipendente, *this, m_STATO); }

TR_Razza *TR_Dipendente::GetRazza() { return CaricaVoce(m_razza, *this, m_RAZZA); }

TR_ServizioMilitare *TR_Dipendente::GetServizioMilitare() { return CaricaVoce(m_servizioMilitare, *this, m_SER_MIL); }

int TR_Dipendente::GetSessoMF()
{
    const QString descrizione = GetSesso()->GetDESCRIZ().toUpper();
    if (descrizione.startsWith(u'M'))
        return 1;
    if (descrizione.startsWith(u'F'))
        return 2;
    return 0;
}

bool TR_Dipendente::IsAttivoAllaData(const QDate &data, bool seSospeso)
{
    const QString stato = GetStatoDipendente()->GetDESCRIZ();
    if (stato.contains(u"SOSPES"_qs))
        return seSospeso;
    bool attivo = true;
    for (const char16_t *parola : StatiDipendenteEsclusi) {
        if (stato.contains(QString::fromUtf16(parola))) {
            if (!IsData(m_DAT_LIC) || m_DAT_LIC <= data)
                return false;
        } else if (IsData(m_DAT_ASS) && m_DAT_ASS > data) {
            attivo = false;
        }
    }
    return attivo;
}

bool TR_Dipendente::IsAttivoNellAnno(int anno, bool seSospeso)
{
    if (HaVisitaNellAnno(anno))
        return true;
    if (GetStatoDipendente()->GetDESCRIZ().contains(u"SOSPES"_qs))
        return seSospeso;
    if (!IsData(m_DAT_LIC) && !IsData(m_DAT_ASS))
        return true;
    if (IsData(m_DAT_LIC) && m_DAT_LIC < QDate(anno, 1, 1))
        return false;
    if (IsData(m_DAT_ASS) && m_DAT_ASS > QDate(anno, 12, 31))
        return false;
    return true;
}

bool TR_Dipendente::haRighe(const ComandoSql &conteggio, const char *cosa)
{
    try {
        const fb::ResultSet rs = GetDatabase()->Seleziona(conteggio);
        return rs.ContaRighe() && rs.valore(0, 0).toInt64() > 0;
    } catch (const fb::Error &e) {
        qCWarning(registroDipendentiVisite).noquote()
            << cosa << "of employee" << m_COD_DIP << "not read:" << e.messaggio();
        SetUltimoErrore(e.messaggio());
        return true;
    }
}

bool TR_Dipendente::HaVisitaNellAnno(int anno)
{
    ComandoSql c(u"SELECT COUNT(*) CONTA FROM VISITE WHERE COD_DIP = "_qs);
    c.Parametro(m_COD_DIP).Testo(u" AND COD_ESA = "_qs).Parametro(GetCodiceEsameVisitaMedica(DatabaseDi(*this)));
    // Whole days: a stored date may carry a time of day.
    c.Testo(u" AND DAT_VIS BETWEEN "_qs).Parametro(termini::InizioGiorno(QDate(anno, 1, 1)));
    c.Testo(u" AND "_qs).Parametro(termini::FineGiorno(QDate(anno, 12, 31)));
    return haRighe(c, "medical visits of the year");
}

bool TR_Dipendente::HaVisite()
{
    ComandoSql c(u"SELECT COUNT(*) CONTA FROM VISITE WHERE COD_DIP = "_qs);
    c.Parametro(m_COD_DIP);
    return haRighe(c, "visits");
}

TR_Dip_Storico *TR_Dipendente::GetStoricoAllaData(const QDate &data)
{
    Database *db = GetDatabase();
    m_storicoAllaData = std::make_unique<TR_Dip_Storico>(GetStato(), db);
    TFiltroDipendente filtro;
    filtro.SetCodice(m_COD_DIP);
    filtro.SetCOD_AZI(m_COD_AZI);
    filtro.SetDataValidita(data);
    TRL_Dip_Storico lista(db);
    if (lista.Carica(filtro, true)) {
        const TR_Dip_Storico *letto = lista.GetCorrente();
        m_storicoAllaData = std::make_unique<TR_Dip_Storico>(tstrUpdate, db);
        m_storicoAllaData->CreaCopia(*letto);
        for (const Campo &chiave : letto->GetChiavi())
            m_storicoAllaData->ImpostaChiave(chiave.nome, chiave.valore);
    } else {
        (void)LetturaFallita(lista, "history of the employee", *this);
    }
    return m_storicoAllaData.get();
}

namespace {

// One of the employee's lists, made on the first call and reloaded by `carica` on every
// call; a failed load is logged and becomes the employee's last error too.
template<class L, class Carica>
L *CaricaLista(std::unique_ptr<L> &lista, TR_Dipendente &dipendente, const char *cosa, Carica carica)
{
    if (!lista)
        lista = std::make_unique<L>(dipendente.GetDatabase());
    if (!carica(*lista))
        (void)LetturaFallita(*lista, cosa, dipendente);
    return lista.get();
}

template<class L> L *CaricaListaPropria(std::unique_ptr<L> &lista, TR_Dipendente &dipendente, const char *cosa)
{
    return CaricaLista(lista, dipendente, cosa, [&](L &l) {
        TFiltroDipendente filtro;
        filtro.SetCodice(dipendente.GetCOD_DIP());
        return l.CaricaPerDipendente(filtro, false);
    });
}

} // namespace

TRL_Dip_Storico *TR_Dipendente::GetStorico()
{
    return CaricaLista(m_storico, *this, "history of the employee", [&](TRL_Dip_Storico &l) {
        TFiltroDipendente filtro;
        filtro.SetCodice(m_COD_DIP);
        return l.Carica(filtro, false);
    });
}

TRL_Visita *TR_Dipendente::GetVisite(bool decrescente)
{
    return CaricaLista(m_visite, *this, "visits of the employee", [&](TRL_Visita &l) {
        TFiltroVisita filtro;
        filtro.SetCOD_DIP(m_COD_DIP);
        return l.Carica(filtro, decrescente ? u"DAT_VIS DESC"_qs : u"DAT_VIS"_qs, false, false);
    });
}

TRL_Dip_Prg_Srv_San *TR_Dipendente::GetPrgSrvSan()
{
    return CaricaListaPropria(m_prgSrvSan, *this, "programme of the employee");
}

TRL_Dip_Ris *TR_Dipendente::GetRischi() { return CaricaListaPropria(m_rischi, *this, "risks of the employee"); }

TRL_Dip_Vaccinazioni *TR_Dipendente::GetVaccinazioni()
{
    return CaricaListaPropria(m_vaccinazioni, *this, "vaccinations of the employee");
}

bool TR_Dipendente::DatiGiornale(OperazioneGiornale &codiceInserimento, QString &descrizione)
{
    codiceInserimento = OperazioneGiornale::InserimentoDipendente;
    descrizione = m_NOM_DIP;
    return true;
}

std::optional<QString> TR_Dipendente::NotaOperazioneSlave() { return m_NOM_DIP; }

bool TRL_Dipendente::Carica(const TFiltroDipendente &filtro, const QString &ordine, bool esattamenteUno)
{
    SetUltimoErrore({});
    return CaricaRecord<TR_Dipendente>(
        GeneraSelect(kTabella, CondizioneFiltro(filtro), ordine.isEmpty() ? kNOM_DIP : ordine), esattamenteUno);
}

} // namespace vorkan::records
