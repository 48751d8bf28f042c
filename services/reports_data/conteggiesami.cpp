#include "services/reports_data/conteggiesami.h"

#include "core/filters/filtri_dipendente.h"
#include "core/filters/filtri_visita.h"
#include "records/employee_visit/dipendente.h"
#include "services/reports_data/lettura.h"
#include "services/reports_data/registro.h"
#include "services/ricerchedipendenti.h"

#include <QHash>

namespace vorkan::services::reports {

namespace {

bool Intero(const QString &testo, int &valore)
{
    bool ok = false;
    valore = testo.trimmed().toInt(&ok);
    return ok;
}

const QString kNegativo = u"\"Negativo\""_qs;
const QString kPositivo = u"\"Positivo\""_qs;

// The counter kind of one visit, -1 when it is not counted.
int TipoEsame(const core::Riga &v)
{
    const QString esame = v.Testo(u"ESAME"_qs);
    const QString risultato = v.Testo(u"VAL_RIS"_qs).toUpper();
    const auto ha = [](const QString &testo, const char16_t *parola) { return testo.contains(QStringView(parola)); };
    if (esame == u"SPIROMETRIA"_qs) {
        const QString esito = v.Testo(u"ESITO_SPIRO"_qs).toUpper();
        if (ha(esito, u"NORMALE") || ha(risultato, u"NORMALE"))
            return 4;
        if (ha(esito, u"MISTO") || ha(risultato, u"MISTO"))
            return 7;
        if (ha(esito, u"OSTRUZ") || ha(risultato, u"OSTRUZ"))
            return 5;
        if (ha(esito, u"RESTRIZ") || ha(risultato, u"RESTRIZ"))
            return 6;
        return -1;
    }
    if (v.Flag(u"AUDIO"_qs)) {
        const QString diagnosi = v.Testo(u"DIAGN"_qs).toUpper();
        const QString classe = v.Testo(u"RSM_RIS"_qs);
        if (ha(diagnosi, u"TRAUMA ACUSTICO") || classe == u"A"_qs)
            return 1;
        if (ha(diagnosi, u"TRASMISSIVO") || classe == u"T"_qs)
            return 2;
        if (ha(diagnosi, u"MISTO") || classe == u"M"_qs)
            return 3;
        return 0;
    }
    const int alterato = ha(risultato, u"ALTER") ? 1 : 0;
    if (v.Flag(u"TITMUS"_qs) || v.Flag(u"VISIOTEST"_qs) || ha(esame, u"OCULISTICA") || ha(esame, u"ORTOTTICA"))
        return 8 + alterato;
    // The descriptions are matched as stored: "ecg" is not an ECG.
    if (ha(esame, u"RX TORACE") || ha(esame, u"RADIOGRAFIA TORACE") || ha(esame, u"RAGGI TORACE"))
        return 10 + alterato;
    if (ha(esame, u"IBE"))
        return 12 + (ha(risultato, u"SUPER") ? 1 : 0);
    const std::pair<const char16_t *, int> coppie[] = {
        {u"EMATOCHIMICI", 14}, {u"ECG", 16}, {u"RACHIDE", 18}, {u"FOSSE NASALI", 20}, {u"ARTI SUPERIORI", 22}};
    for (const auto &[parola, tipo] : coppie) {
        if (ha(esame, parola))
            return tipo + alterato;
    }
    return -1;
}

} // namespace

bool ContaEsamiAnno(int azienda, int sito, int anno, TContatoriEsami &contatori, QStringList &errori,
                    core::Database *db)
{
    using namespace core;
    // The employees once, their visits of the year in one read with the exam entry and
    // the spirometry and audiometry rows.
    records::TRL_Dipendente dipendenti(DatabaseOPredefinito(db));
    if (!CaricaDipendentiAzienda(azienda, TFiltroDipendente(), dipendenti, errori))
        return false;
    QHash<int, int> sessoInServizio;
    for (int i = 0; i < dipendenti.Conta(); ++i) {
        records::TR_Dipendente *d = dipendenti.Elemento(i);
        if (d->IsAttivoAllaData(QDate(anno, 12, 31), false)) {
            const int sesso = d->GetSESSO();
            sessoInServizio.insert(d->GetCOD_DIP(), sesso >= 0 && sesso <= 2 ? sesso : 0);
        }
    }
    ComandoSql c(u"SELECT VISITE.COD_DIP, VISITE.VAL_RIS, ESAMI.DESCRIZ ESAME, ESAMI.AUDIO, ESAMI.TITMUS,"
                 " ESAMI.VISIOTEST, SPIRO.DESCRIZ ESITO_SPIRO, VIS_AUDIO.DIAGN, VIS_AUDIO.RSM_RIS FROM VISITE"_qs);
    c.Accoda(JoinVoce(u"ESAMI"_qs, u"VISITE.COD_ESA"_qs, TipoTabella::Esame))
        .Testo(u" LEFT OUTER JOIN VIS_SPIRO ON VIS_SPIRO.COD_VIS = VISITE.COD_VIS"_qs)
        .Accoda(JoinVoce(u"SPIRO"_qs, u"VIS_SPIRO.ESITO"_qs, TipoTabella::Spirometria))
        .Testo(u" LEFT OUTER JOIN VIS_AUDIO ON VIS_AUDIO.COD_VIS = VISITE.COD_VIS"_qs);
    TFiltroVisita visite;
    visite.SetCOD_AZI(azienda);
    visite.SetCOD_STA(sito);
    visite.SetDAT_VIS_DA(QDate(anno, 1, 1));
    visite.SetDAT_VIS_A(QDate(anno, 12, 31));
    c.Testo(u" WHERE "_qs).Accoda(CondizioneFiltro(visite));
    TContatoriEsami conta = contatori;
    if (!Leggi(db, c, u"Esami dell'anno"_qs, errori, [&](const Riga &v) {
            const auto sesso = sessoInServizio.constFind(int(v.Intero(u"COD_DIP"_qs)));
            if (sesso == sessoInServizio.cend())
                return;
            if (const int tipo = TipoEsame(v); tipo >= 0)
                ++conta[size_t(3 * tipo + *sesso)];
        }))
        return false;
    contatori = conta;
    return true;
}

bool IsClasseValida(const QString &testo)
{
    return testo == u"I"_qs || testo == u"II"_qs || testo == u"III"_qs;
}

bool IsInteroDa1a7(const QString &testo)
{
    int valore = 0;
    return Intero(testo, valore) && valore >= 1 && valore <= 7;
}

bool IsInteroPositivo(const QString &testo)
{
    int valore = 0;
    return Intero(testo, valore) && valore > 0;
}

void EsitoAudit(int punteggio, int codiceDipendente, bool formaBreve, bool formaCompleta, QString &esito,
                core::Database *db)
{
    if (formaBreve) {
        const int soglia = GetSessoDipendente(codiceDipendente, db) == 2 ? 4 : 5;
        esito = punteggio < soglia ? kNegativo : kPositivo;
    } else if (formaCompleta) {
        if (punteggio <= 7)
            esito = kNegativo;
        else if (punteggio <= 15)
            esito = u"\"Consumo a rischio\""_qs;
        else
            esito = u"\"Problemi alcol-correlati\""_qs;
    }
}

void EsitoAuditClinico(int punteggio, QString &esito) { esito = punteggio < 6 ? kNegativo : kPositivo; }

} // namespace vorkan::services::reports
