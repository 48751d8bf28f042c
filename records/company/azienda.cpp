#include "records/company/azienda.h"

#include "core/base/conversioni.h"
#include "core/base/date.h"
#include "core/files/cartelle.h"
#include "core/files/impostazioni.h"
#include "core/files/segreti.h"
#include "core/identity/impostazioni_installazione.h"
#include "records/company/campi.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTime>

namespace vorkan::records {

using namespace core;

namespace {

const QString kCOD_AZI = u"COD_AZI"_qs;
const QString kNOM_AZI = u"NOM_AZI"_qs;
const QString kLAST_MODIFIED = u"LAST_MODIFIED"_qs;
const QString kLAST_MODIFIED_HOUR = u"LAST_MODIFIED_HOUR"_qs;
const QString kOFFLINE = u"OFFLINE"_qs;
const QString kPrefissoCifrato = u"aesgcm1:"_qs;

QString adesso() { return FormattaOraMillisecondi(QTime::currentTime()); }

// The query's single value as a date; null when empty or on failure.
QDate primaData(Database *db, const ComandoSql &c)
{
    try {
        const fb::ResultSet rs = DatabaseOPredefinito(db)->Seleziona(c);
        return rs.ContaRighe() > 0 ? rs.valore(0, 0).toDate() : QDate();
    } catch (const fb::Error &) {
        return {};
    }
}

// Deletes the company's rows of a child table that has no records of its own here;
// such rows hang from nothing else, so one statement does what row deletes would.
void eliminaFigli(Database *db, const QString &tabella, int codiceAzienda)
{
    try {
        (void)DatabaseOPredefinito(db)->Esegui(
            ComandoSql(u"DELETE FROM "_qs + tabella + u" WHERE COD_AZI = "_qs).Parametro(codiceAzienda));
    } catch (const fb::Error &) {
        // Like the other children of the cascade, a failure does not stop it.
    }
}

} // namespace

TR_Azienda::TR_Azienda(TStatoRecord stato, Database *db)
    : TMyRecord(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    SetGeneratore(u"GEN_AZIENDA"_qs);
    ImpostaChiave(kCOD_AZI, 0);
    m_ATTIVA = true;
    if (stato == tstrInsert)
        m_DAT_INS = QDate::currentDate();
}

TR_Azienda::~TR_Azienda() = default;

void TR_Azienda::SetCOD_AZI(int v)
{
    m_COD_AZI = v;
    ImpostaChiave(kCOD_AZI, v);
}

#define VORKAN_SET_T(nome, larghezza)                                                                                 \
    void TR_Azienda::Set##nome(const QString &v) { m_##nome = larghezza > 0 ? TagliaTesto(v, larghezza) : v; }
#define VORKAN_NIENTE(...)
VORKAN_COLONNE_AZIENDA(VORKAN_SET_T, VORKAN_NIENTE, VORKAN_NIENTE, VORKAN_NIENTE, VORKAN_NIENTE, VORKAN_NIENTE)
#undef VORKAN_SET_T

// ---------------------------------------------------------------- child lists and lookups

TRL_Reparto *TR_Azienda::GetReparti()
{
    TFiltroReparto filtro;
    filtro.SetCOD_AZI(m_COD_AZI);
    return RicaricaLista(m_reparti, *this, m_COD_AZI, [&](TRL_Reparto &l) { return l.Carica(filtro, false); });
}

TRL_Azi_Sopralluogo *TR_Azienda::GetSopralluoghi()
{
    TFiltroAzienda filtro;
    filtro.SetCodice(m_COD_AZI);
    return RicaricaLista(m_sopralluoghi, *this, m_COD_AZI,
                         [&](TRL_Azi_Sopralluogo &l) { return l.CaricaPerAzienda(filtro, false); });
}

TRL_Azi_Stabilimento *TR_Azienda::GetStabilimenti()
{
    TFiltroAzienda filtro;
    filtro.SetCodice(m_COD_AZI);
    return RicaricaLista(m_stabilimenti, *this, m_COD_AZI,
                         [&](TRL_Azi_Stabilimento &l) { return l.CaricaPerAzienda(filtro, false); });
}

TR_Azi_Stabilimento *TR_Azienda::GetStabilimento(int codiceStabilimento)
{
    TRL_Azi_Stabilimento *siti = GetStabilimenti();
    for (int i = 0; i < siti->Conta(); ++i) {
        if (siti->Elemento(i)->GetCOD_STA() == codiceStabilimento)
            return siti->Elemento(i);
    }
    m_stabilimentoVuoto = std::make_unique<TR_Azi_Stabilimento>(GetStato(), DatabaseDi(*this));
    return m_stabilimentoVuoto.get();
}

TR_Azi_Stabilimento *TR_Azienda::GetStabilimentoPrincipale()
{
    TRL_Azi_Stabilimento *siti = GetStabilimenti();
    for (int i = 0; i < siti->Conta(); ++i) {
        if (siti->Elemento(i)->GetDES_STA() == QString::fromUtf16(TR_Azi_Stabilimento::NomeStabilimentoPrincipale))
            return siti->Elemento(i);
    }
    m_stabilimentoVuoto = std::make_unique<TR_Azi_Stabilimento>(GetStato(), DatabaseDi(*this));
    return m_stabilimentoVuoto.get();
}

TR_Azi_Sopralluogo *TR_Azienda::GetSopralluogoAnno(int anno)
{
    TFiltroAziendaSopralluogo filtro;
    filtro.SetCOD_AZI(m_COD_AZI);
    filtro.SetAnno(anno);
    TRL_Azi_Sopralluogo lista(DatabaseDi(*this));
    if (m_COD_AZI != 0 && anno != 0 && lista.Carica(filtro, false)) {
        m_sopralluogo = std::make_unique<TR_Azi_Sopralluogo>(tstrInsert, DatabaseDi(*this));
        m_sopralluogo->CreaCopia(*lista.Elemento(0));
    } else {
        m_sopralluogo = std::make_unique<TR_Azi_Sopralluogo>(GetStato(), DatabaseDi(*this));
    }
    return m_sopralluogo.get();
}

TR_Azi_Sopralluogo *TR_Azienda::GetSopralluogoData(const QDate &data)
{
    TFiltroAziendaSopralluogo filtro;
    filtro.SetCOD_AZI(m_COD_AZI);
    filtro.SetDAT_SOP(data);
    TRL_Azi_Sopralluogo lista(DatabaseDi(*this));
    if (m_COD_AZI == 0 || IsDataZero(data) || !lista.Carica(filtro, false))
        return nullptr;
    m_sopralluogo = std::make_unique<TR_Azi_Sopralluogo>(tstrInsert, DatabaseDi(*this));
    m_sopralluogo->CreaCopia(*lista.Elemento(0));
    return m_sopralluogo.get();
}

TR_Dottore *TR_Azienda::GetDottore(int posizione)
{
    if (posizione < 1 || posizione > 5)
        return nullptr;
    const QString nomi[] = {m_MED_LAV, m_MED_LA2, m_MED_LA3, m_MED_LA4, m_MED_LA5};
    std::unique_ptr<TR_Dottore> &dottore = m_dottori[size_t(posizione - 1)];
    if (!dottore)
        dottore = std::make_unique<TR_Dottore>(GetStato(), DatabaseDi(*this));
    TFiltroDottori filtro;
    filtro.SetNOM_DOT(nomi[posizione - 1]);
    if (nomi[posizione - 1].isEmpty() || !dottore->Carica(filtro))
        dottore = std::make_unique<TR_Dottore>(GetStato(), DatabaseDi(*this));
    return dottore.get();
}

TR_Dottore *TR_Azienda::GetDottoreFirmatario()
{
    if (!InstallazionePiuDottori())
        return nullptr;
    if (m_FR_MDL1)
        return GetDottore(1);
    const bool firme[] = {m_FR_MDL2, m_FR_MDL3, m_FR_MDL4, m_FR_MDL5};
    for (int i = 0; i < 4; ++i) {
        if (firme[i])
            return GetDottore(i + 2);
    }
    return GetDottore(1);
}

void TR_Azienda::GetDatiDottore(QString &nome, QString &secondoNome, QString &telefono, int &sesso)
{
    if (TR_Dottore *d = GetDottoreFirmatario()) {
        nome = d->GetNOM_DOT();
        telefono = d->GetTEL_DOT();
        sesso = d->GetSESSO();
        return;
    }
    const QString titolare = NomeTitolare();
    if (titolare.contains(u"Varnetti"_qs) && m_NOM_AZI.toUpper().contains(u"FORNASELLA"_qs)) {
        const qsizetype virgola = m_MED_LAV.indexOf(u',');
        nome = (virgola < 0 ? m_MED_LAV : m_MED_LAV.left(virgola)).trimmed();
        secondoNome = virgola < 0 ? QString() : m_MED_LAV.mid(virgola + 1).trimmed();
        return;
    }
    nome = titolare;
}

void TR_Azienda::GetSpecializzazioniFirmatario(QString &specializzazione, QString &specializzazione2)
{
    specializzazione.clear();
    specializzazione2.clear();
    if (TR_Dottore *d = GetDottoreFirmatario()) {
        specializzazione = d->GetSPE_DOT();
        specializzazione2 = d->GetSPE_DOT_2();
    }
}

QString TR_Azienda::GetSedeLegale() const
{
    QString sede = m_COM_LEG;
    if (!m_PRO_LEG.isEmpty())
        sede += u" ("_qs + m_PRO_LEG + u')';
    if (!m_IND_LEG.isEmpty())
        sede += u' ' + m_IND_LEG;
    return sede;
}

bool TR_Azienda::HaReparti()
{
    try {
        const fb::ResultSet rs = DatabaseOPredefinito(DatabaseDi(*this))
                                     ->Seleziona(ComandoSql(u"SELECT COUNT(*) CONTA FROM REPARTI WHERE COD_AZI = "_qs)
                                                     .Parametro(m_COD_AZI));
        return rs.ContaRighe() > 0 && rs.valore(0, 0).toInt64() > 0;
    } catch (const fb::Error &) {
        return false;
    }
}

bool TR_Azienda::ModificataDopoEsportazione()
{
    return ModificatoDopoUltimaEsportazione(m_LAST_MODIFIED, m_LAST_MODIFIED_HOUR, DatabaseDi(*this));
}

QDate TR_Azienda::dataDaQuery(const QString &sql)
{
    return primaData(DatabaseDi(*this), ComandoSql(sql).Parametro(m_COD_AZI));
}

QDate TR_Azienda::CalcolaDataUltimaVisita()
{
    return dataDaQuery(u"SELECT MAX(DAT_VIS) AS DAT_ULT_VIS FROM VISITE, TABELLE WHERE VISITE.COD_ESA = TABELLE.CODICE"
                       " AND TABELLE.TABELLA = 'ESAMI' AND TABELLE.DESCRIZ = 'VISITA MEDICA' AND VISITE.COD_AZI = "_qs);
}

QDate TR_Azienda::CalcolaDataUltimoSopralluogo()
{
    return dataDaQuery(
        u"SELECT MAX(DAT_SOP) AS DAT_ULT_SOP FROM AZ_SOPRALLUOGHI WHERE AZ_SOPRALLUOGHI.COD_AZI = "_qs);
}

QDate TR_Azienda::CalcolaDataUltimaScadenzaSopralluogo()
{
    return dataDaQuery(
        u"SELECT MAX(DAT_SCA) AS DAT_ULT_SCA_SOP FROM AZ_SOPRALLUOGHI WHERE AZ_SOPRALLUOGHI.COD_AZI = "_qs);
}

QString TR_Azienda::NomeDaCodice(int codiceAzienda, Database *db)
{
    TFiltroAzienda filtro;
    filtro.SetCodice(codiceAzienda);
    TRL_Azienda lista(db);
    if (codiceAzienda == 0 || !lista.Carica(filtro, true))
        return {};
    return lista.Elemento(0)->GetNOM_AZI();
}

// ---------------------------------------------------------------- cascade

bool TR_Azienda::Cancella()
{
    if (GetStato() != tstrDelete)
        return false;
    // A company without a code would select the children of every company.
    if (m_COD_AZI != 0) {
        Database *db = DatabaseDi(*this);
        (void)EliminaRighe(*GetReparti());
        (void)EliminaRighe(*GetSopralluoghi());
        eliminaFigli(db, u"AZ_SERVIZI"_qs, m_COD_AZI);
        eliminaFigli(db, u"AZ_PREZZIARIO"_qs, m_COD_AZI);
        (void)EliminaRighe(*GetStabilimenti());
        eliminaFigli(db, u"AZ_PERSONE"_qs, m_COD_AZI);
    }
    return TMyRecord::Cancella();
}

// ---------------------------------------------------------------- value list and loading

QString TR_Azienda::porPswMemorizzata() const
{
    // An unchanged password goes back as it was stored, also when this workstation
    // cannot read it.
    if (!m_porPswMemorizzata.isEmpty() && m_POR_PSW == m_porPswLetta)
        return m_porPswMemorizzata;
    if (m_POR_PSW.isEmpty())
        return {};
    // Without the installation's key file the password stays readable as before.
    return CifraSegreto(m_POR_PSW).value_or(m_POR_PSW);
}

void TR_Azienda::RiempiValori(bool mantieniChiave)
{
    PulisciValori();
    AggiungiValore(kCOD_AZI, ValoreChiavePerStato(m_COD_AZI, mantieniChiave));
#define VORKAN_VAL_T(nome, larghezza) AggiungiValore(QString::fromLatin1(#nome), m_##nome);
#define VORKAN_VAL_D(nome) AggiungiValore(QString::fromLatin1(#nome), m_##nome);
#define VORKAN_VAL_I(nome) AggiungiValore(QString::fromLatin1(#nome), m_##nome);
#define VORKAN_VAL_F(nome) AggiungiValore(QString::fromLatin1(#nome), Valore::Flag(m_##nome));
#define VORKAN_VAL_E(nome, scrivi, leggi) AggiungiValore(QString::fromLatin1(#nome), scrivi(m_##nome));
#define VORKAN_VAL_P(nome) AggiungiValore(QString::fromLatin1(#nome), porPswMemorizzata());
    VORKAN_COLONNE_AZIENDA(VORKAN_VAL_T, VORKAN_VAL_D, VORKAN_VAL_I, VORKAN_VAL_F, VORKAN_VAL_E, VORKAN_VAL_P)
#undef VORKAN_VAL_T
#undef VORKAN_VAL_D
#undef VORKAN_VAL_I
#undef VORKAN_VAL_F
#undef VORKAN_VAL_E
#undef VORKAN_VAL_P
    const TStatoRecord stato = GetStato();
    if ((stato == tstrInsert || stato == tstrUpdate) && TimbroModificheAttivo(DatabaseDi(*this))) {
        AggiungiValore(kLAST_MODIFIED, QDate::currentDate());
        AggiungiValore(kLAST_MODIFIED_HOUR, adesso());
    }
    AggiungiValore(kOFFLINE, Valore::Flag(m_OFFLINE));
}

void TR_Azienda::LeggiRiga(const Riga &r)
{
    m_COD_AZI = int(r.Intero(kCOD_AZI));
#define VORKAN_LEGGI_T(nome, larghezza) Set##nome(r.Testo(QString::fromLatin1(#nome)));
#define VORKAN_LEGGI_D(nome) m_##nome = r.Data(QString::fromLatin1(#nome));
#define VORKAN_LEGGI_I(nome) m_##nome = int(r.Intero(QString::fromLatin1(#nome)));
#define VORKAN_LEGGI_F(nome) m_##nome = r.Flag(QString::fromLatin1(#nome));
#define VORKAN_LEGGI_E(nome, scrivi, leggi) m_##nome = leggi(r.Testo(QString::fromLatin1(#nome)).trimmed());
#define VORKAN_LEGGI_P(nome) m_porPswMemorizzata = r.Testo(QString::fromLatin1(#nome));
    VORKAN_COLONNE_AZIENDA(VORKAN_LEGGI_T, VORKAN_LEGGI_D, VORKAN_LEGGI_I, VORKAN_LEGGI_F, VORKAN_LEGGI_E,
                           VORKAN_LEGGI_P)
#undef VORKAN_LEGGI_T
#undef VORKAN_LEGGI_D
#undef VORKAN_LEGGI_I
#undef VORKAN_LEGGI_F
#undef VORKAN_LEGGI_E
#undef VORKAN_LEGGI_P
    if (m_porPswMemorizzata.startsWith(kPrefissoCifrato))
        m_POR_PSW = DecifraSegreto(m_porPswMemorizzata).value_or(QString());
    else
        m_POR_PSW = m_porPswMemorizzata;
    m_porPswLetta = m_POR_PSW;
    m_LAST_MODIFIED = r.Data(kLAST_MODIFIED);
    m_LAST_MODIFIED_HOUR = r.Testo(kLAST_MODIFIED_HOUR);
    m_OFFLINE = r.Flag(kOFFLINE);
    ImpostaChiave(kCOD_AZI, m_COD_AZI);
}

void TR_Azienda::CreaCopia(const TMyRecord &sorgente)
{
    const auto *s = dynamic_cast<const TR_Azienda *>(&sorgente);
    if (!s)
        return;
    m_COD_AZI = s->m_COD_AZI;
#define VORKAN_COPIA_T(nome, ...) m_##nome = s->m_##nome;
#define VORKAN_COPIA(nome, ...) m_##nome = s->m_##nome;
    VORKAN_COLONNE_AZIENDA(VORKAN_COPIA_T, VORKAN_COPIA, VORKAN_COPIA, VORKAN_COPIA, VORKAN_COPIA, VORKAN_COPIA)
#undef VORKAN_COPIA_T
#undef VORKAN_COPIA
    m_LAST_MODIFIED = s->m_LAST_MODIFIED;
    m_LAST_MODIFIED_HOUR = s->m_LAST_MODIFIED_HOUR;
    m_OFFLINE = s->m_OFFLINE;
    m_porPswMemorizzata = s->m_porPswMemorizzata;
    m_porPswLetta = s->m_porPswLetta;
}

bool TR_Azienda::DatiGiornale(int &codiceInserimento, QString &descrizione)
{
    codiceInserimento = 1;
    descrizione = m_NOM_AZI;
    return true;
}

// ---------------------------------------------------------------- list

bool TRL_Azienda::Carica(const TFiltroAzienda &filtro, bool unico, bool attivePrima)
{
    QStringList tempi{u"Inizio : "_qs + adesso()};
    SetUltimoErrore({});
    const QString ordine = attivePrima ? u"ATTIVA DESC, NOM_AZI"_qs : kNOM_AZI;
    tempi << u"Prima di OpenQuery : "_qs + adesso();
    const bool ok =
        CaricaRecord<TR_Azienda>(GeneraSelect(QString::fromUtf16(TR_Azienda::Tabella), CondizioneFiltro(filtro), ordine),
                                 unico);
    if (ok)
        tempi << u"Dopo di OpenQuery : "_qs + adesso() << u"Dopo di ciclo m_IBQuery : "_qs + adesso();
    tempi << u"Dopo di Close : "_qs + adesso() << u"Dopo di First : "_qs + adesso();
    const QString cartella = GetCartellaTemp();
    if (QDir(cartella).exists()) {
        QFile log(cartella + u"Aziende.log"_qs);
        if (log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
            log.write((tempi.join(u'\n') + u'\n').toUtf8());
    }
    return ok;
}

// ---------------------------------------------------------------- class functions

void CaricaDatiDottoreAzienda(int codiceAzienda, QString &nome, QString &secondoNome, QString &telefono, int &sesso,
                              Database *db)
{
    TFiltroAzienda filtro;
    filtro.SetCodice(codiceAzienda);
    TRL_Azienda lista(db);
    if (codiceAzienda != 0 && lista.Carica(filtro, true))
        lista.Elemento(0)->GetDatiDottore(nome, secondoNome, telefono, sesso);
}

void AggiornaDipendentiAttivi(int codiceAzienda, Database *db)
{
    try {
        Database *d = DatabaseOPredefinito(db);
        ComandoSql conta(u"SELECT COUNT(*) CONTA FROM DIPENDENTI INNER JOIN TABELLE ON (DIPENDENTI.STATO = TABELLE.CODICE"
                         " AND TABELLE.TABELLA = 'STATO DEL DIPENDENTE' AND TABELLE.DESCRIZ = 'ATTIVO')"
                         " WHERE DIPENDENTI.COD_AZI = "_qs);
        conta.Parametro(codiceAzienda);
        const fb::ResultSet rs = d->Seleziona(conta);
        if (rs.ContaRighe() < 1)
            return;
        (void)d->Esegui(ComandoSql(u"UPDATE AZIENDE SET NR_DIP_A = "_qs)
                            .Parametro(rs.valore(0, 0).toInt64())
                            .Testo(u" WHERE COD_AZI = "_qs)
                            .Parametro(codiceAzienda));
    } catch (const fb::Error &) {
        // The count stays as it was.
    }
}

} // namespace vorkan::records
