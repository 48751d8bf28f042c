/*
 * Collects the exam figures of a company's yearly reports and checks a few values entered by hand.
 * ContaEsamiAnno sorts the year's visits into counters by exam kind and sex, while
 * ElencoEsamiRepartiAnno lists the exam lines of each department by job role, taken from visits,
 * visit programmes or department protocols. Both add to what the caller passes in, and do so only
 * after every read has succeeded; a failure returns false. The remaining functions split and check
 * a dotted disease code and put an alcohol-test score into words.
 */
#include "services/reports_data/conteggiesami.h"

#include "core/base/orologio.h"
#include "core/filters/filtri_azienda.h"
#include "core/filters/filtri_dipendente.h"
#include "core/filters/filtri_visita.h"
#include "records/company/dipstorico.h"
#include "records/company/reparto.h"
#include "records/employee_visit/dipendente.h"
#include "services/reports_data/lettura.h"
#include "services/reports_data/registro.h"
#include "services/ricerchedipendenti.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <memory>
#include <vector>

namespace vorkan::services::reports {

namespace {

// Blanks around the number are accepted. On failure `valore` is overwritten with 0, so callers
// must test the result before the value.
bool Intero(const QString &testo, int &valore)
{
    bool ok = false;
    valore = testo.trimmed().toInt(&ok);
    return ok;
}

// The quotation marks are part of the text handed to the caller.
const QString kNegativo = u"\"Negativo\""_qs;
const QString kPositivo = u"\"Positivo\""_qs;

// The counter kind of one visit, -1 when it is not counted.
int TipoEsame(const core::Riga &v)
{
    const QString esame = v.Testo(u"ESAME"_qs);
    const QString risultato = v.Testo(u"VAL_RIS"_qs).toUpper();
    const auto ha = [](const QString &testo, const char16_t *parola) { return testo.contains(QStringView(parola)); };
    // The exam name must match exactly here. The words are tried in order, each in both the
    // outcome and the result, so "MISTO, OSTRUZIONE" is 7 and not 5. A spirometry with none of the
    // words is not counted at all, since it leaves here without reaching the tests below.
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
    // Either the diagnosis text or the class letter decides, and the first match wins. Unlike a
    // spirometry, an audiometry that matches nothing is still counted, as kind 0.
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
    // From here on the kinds come in pairs, the even number for a plain result and the next odd
    // one for an altered result: a chest X-ray is 10, or 11 when its result contains "ALTER".
    const int alterato = ha(risultato, u"ALTER") ? 1 : 0;
    if (v.Flag(u"TITMUS"_qs) || v.Flag(u"VISIOTEST"_qs) || ha(esame, u"OCULISTICA") || ha(esame, u"ORTOTTICA"))
        return 8 + alterato;
    // The descriptions are matched as stored: "ecg" is not an ECG.
    if (ha(esame, u"RX TORACE") || ha(esame, u"RADIOGRAFIA TORACE") || ha(esame, u"RAGGI TORACE"))
        return 10 + alterato;
    // This pair is split by "SUPER" in the result instead of "ALTER".
    if (ha(esame, u"IBE"))
        return 12 + (ha(risultato, u"SUPER") ? 1 : 0);
    // The first word found in the exam name decides. The highest kind is 22 + 1 = 23, which sets
    // the size the counters need: 3 x 23 + 2 = 71 is the last index used.
    const std::pair<const char16_t *, int> coppie[] = {
        {u"EMATOCHIMICI", 14}, {u"ECG", 16}, {u"RACHIDE", 18}, {u"FOSSE NASALI", 20}, {u"ARTI SUPERIORI", 22}};
    for (const auto &[parola, tipo] : coppie) {
        if (ha(esame, parola))
            return tipo + alterato;
    }
    return -1;
}

} // namespace

bool ContaEsamiAnno(int azienda, int sito, const DottoreVisite &dottore, int anno, TContatoriEsami &contatori,
                    QStringList &errori, core::Database *db)
{
    using namespace core;
    // The employees once, their visits of the year in one read with the exam entry and
    // the spirometry and audiometry rows.
    records::TRL_Dipendente dipendenti(DatabaseOPredefinito(db));
    VociDipendenti voci(db);
    if (!CaricaDipendentiAzienda(azienda, TFiltroDipendente(), dipendenti, errori) || !voci.Carica(errori))
        return false;
    QHash<int, int> sessoInServizio;
    for (int i = 0; i < dipendenti.Conta(); ++i) {
        records::TR_Dipendente *d = dipendenti.Elemento(i);
        // The test date is the last day of the year: the visits of an employee who fails it are
        // not counted, whatever their own date. A sex code outside 0 to 2 is filed under 0, which
        // keeps the counter index within its group of three.
        if (voci.IsAttivoAllaData(*d, QDate(anno, 12, 31), false)) {
            const int sesso = d->GetSESSO();
            sessoInServizio.insert(d->GetCOD_DIP(), sesso >= 0 && sesso <= 2 ? sesso : 0);
        }
    }
    ComandoSql c(u"SELECT VISITE.COD_DIP, VISITE.VAL_RIS, ESAMI.DESCRIZ ESAME, ESAMI.AUDIO, ESAMI.TITMUS,"
                 " ESAMI.VISIOTEST, SPIRO.DESCRIZ ESITO_SPIRO, VIS_AUDIO.DIAGN, VIS_AUDIO.RSM_RIS FROM VISITE"_qs);
    // The spirometry and audiometry tables are joined with outer joins because a visit normally
    // has a row in one of them at most; an inner join would drop the visits of the other exams.
    c.Accoda(JoinVoce(u"ESAMI"_qs, u"VISITE.COD_ESA"_qs, TipoTabella::Esame))
        .Testo(u" LEFT OUTER JOIN VIS_SPIRO ON VIS_SPIRO.COD_VIS = VISITE.COD_VIS"_qs)
        .Accoda(JoinVoce(u"SPIRO"_qs, u"VIS_SPIRO.ESITO"_qs, TipoTabella::Spirometria))
        .Testo(u" LEFT OUTER JOIN VIS_AUDIO ON VIS_AUDIO.COD_VIS = VISITE.COD_VIS"_qs);
    TFiltroVisita visite;
    visite.SetCOD_AZI(azienda);
    visite.SetCOD_STA(sito);
    visite.SetDAT_VIS_DA(QDate(anno, 1, 1));
    visite.SetDAT_VIS_A(QDate(anno, 12, 31));
    const QString cosa = u"Esami dell'anno"_qs;
    ComandoSql condizione;
    if (!CondizioneVisiteDottore(visite, dottore, cosa, condizione, errori, db))
        return false;
    c.Testo(u" WHERE "_qs).Accoda(condizione);
    // Counting starts from the caller's figures, so calls can be added up and the caller must zero
    // the counters before the first. Working on a copy keeps them unchanged when the read fails.
    TContatoriEsami conta = contatori;
    if (!Leggi(db, c, cosa, errori, [&](const Riga &v) {
            const auto sesso = sessoInServizio.constFind(int(v.Intero(u"COD_DIP"_qs)));
            if (sesso == sessoInServizio.cend())
                return;
            // Each kind takes three neighbouring cells, one per sex code: kind 8 with sex 2 goes
            // to cell 26.
            if (const int tipo = TipoEsame(v); tipo >= 0)
                ++conta[size_t(3 * tipo + *sesso)];
        }))
        return false;
    contatori = conta;
    return true;
}

namespace {

// Job roles met through the employees carry three blanks before their name.
const QString kRientro = u"   "_qs;

// Case-insensitive order, ties by the exact text so that the order is one.
bool PrimaDi(const QString &a, const QString &b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

// The lines of one department: by job-role name, each line with its count.
using RigheReparto = QHash<QString, QHash<QString, int>>;

} // namespace

QString RigaEsame(const QString &esame, const QString &periodicita)
{
    // The exam is cut and padded to 60 characters; the periodicity is padded to 15 but not cut, so
    // a longer one widens the line. ElencoEsamiRepartiAnno also uses this text as its counting
    // key, so a change of layout changes which rows are counted together.
    return QString(6, u' ') + esame.left(60).leftJustified(60) + u" - "_qs + periodicita.leftJustified(15);
}

bool ElencoEsamiRepartiAnno(int azienda, int reparto, int sito, int anno, bool conVisite, bool conProgramma, bool conProtocollo,
                            QList<RepartoEsami> &elenco, QStringList &errori, core::Database *db)
{
    using namespace core;
    Database *base = DatabaseOPredefinito(db);
    records::TRL_Reparto reparti(base);
    TFiltroReparto perReparto;
    perReparto.SetCodice(reparto);
    perReparto.SetCOD_AZI(azienda);
    perReparto.SetCOD_STA(sito);
    // A false result without an error text is taken as no department found, which the next test
    // turns into a success that adds nothing.
    if (!reparti.Carica(perReparto, false) && !reparti.GetUltimoErrore().isEmpty()) {
        qCWarning(registroReport).noquote()
            << "departments of company" << azienda << "not read:" << reparti.GetUltimoErrore();
        errori << u"Reparti dell'azienda : "_qs + reparti.GetUltimoErrore();
        return false;
    }
    if (reparti.Conta() == 0)
        return true;
    // The code table once, for every description below.
    VociDipendenti voci(base);
    if (!voci.Carica(errori))
        return false;
    const auto voce = [&](TipoTabella tipo, int codice) { return voci.Descrizione(tipo, codice); };
    const auto riga = [&](int esame, int periodicita) {
        return RigaEsame(voce(TipoTabella::Esame, esame), voce(TipoTabella::Scadenza, periodicita));
    };

    // Both maps get an entry for each listed department up front. A department missing from
    // `mansioni` is therefore one that was not asked for, and its employees and protocol rows are
    // skipped below.
    QHash<int, QSet<QString>> mansioni;
    QHash<int, RigheReparto> righe;
    for (int i = 0; i < reparti.Conta(); ++i) {
        mansioni.insert(reparti.Elemento(i)->GetCOD_REP(), {});
        righe.insert(reparti.Elemento(i)->GetCOD_REP(), {});
    }

    if (conVisite || conProgramma) {
        records::TRL_Dipendente dipendenti(base);
        TFiltroDipendente criterio;
        criterio.SetCOD_REP(reparto);
        if (!CaricaDipendentiAzienda(azienda, criterio, dipendenti, errori))
            return false;
        std::vector<std::unique_ptr<records::TR_Dip_Storico>> storici;
        // The histories are matched to the employees by position: storici[i] belongs to employee
        // i, so neither list may be reordered or filtered before the loop below.
        if (!dipendenti.CaricaStoriciAllaData(Oggi(), storici)) {
            errori << u"Storico dei dipendenti : "_qs + dipendenti.GetUltimoErrore();
            return false;
        }
        // The department of each employee of the listed departments.
        const QDate oggi = Oggi();
        QHash<int, int> repartoDi;
        for (int i = 0; i < dipendenti.Conta(); ++i) {
            records::TR_Dipendente *d = dipendenti.Elemento(i);
            const auto m = mansioni.find(d->GetCOD_REP());
            if (m == mansioni.end())
                continue;
            repartoDi.insert(d->GetCOD_DIP(), d->GetCOD_REP());
            // The job role is listed only for an active employee, while the line above keeps the
            // department of inactive ones too. Their visits are thus counted, but show only under
            // a job role that is listed for another reason.
            if (voci.IsAttivoAllaData(*d, oggi, false))
                m->insert(kRientro + voce(TipoTabella::Mansione, storici[size_t(i)]->GetMANSION()));
        }

        TFiltroVisita filtro;
        filtro.SetCOD_AZI(azienda);
        filtro.SetCOD_REP(reparto);
        filtro.SetDAT_VIS_DA(QDate(anno, 1, 1));
        filtro.SetDAT_VIS_A(QDate(anno, 12, 31));
        const ComandoSql condizione = CondizioneFiltro(filtro);
        ComandoSql visite(u"SELECT VISITE.COD_VIS, VISITE.COD_DIP, VISITE.COD_ESA, VISITE.COD_MAN, VISITE.COD_SCA"
                          " FROM VISITE WHERE "_qs);
        // Newest first within each employee, with the visit code settling visits of the same day.
        // The `visti` test below keeps the first medical visit it meets and so relies on this
        // order.
        visite.Accoda(condizione).Testo(u" ORDER BY VISITE.COD_DIP, VISITE.DAT_VIS DESC, VISITE.COD_VIS DESC"_qs);
        // With the programme: the newest medical visit of each employee, with its job role.
        struct Programma {
            int reparto = 0;
            QString mansione;
        };
        QHash<int, Programma> programmi;
        QSet<int> visti;
        if (!Leggi(db, visite, u"Visite dell'anno"_qs, errori, [&](const Riga &v) {
                const int dipendente = int(v.Intero(u"COD_DIP"_qs));
                const auto r = repartoDi.constFind(dipendente);
                if (r == repartoDi.cend())
                    return;
                const QString mansione = kRientro + voce(TipoTabella::Mansione, int(v.Intero(u"COD_MAN"_qs)));
                const int esame = int(v.Intero(u"COD_ESA"_qs));
                // The programme takes precedence when both switches are on: the visits are then
                // not counted themselves and serve only to choose whose programme is read next.
                if (!conProgramma) {
                    ++righe[*r][mansione][riga(esame, int(v.Intero(u"COD_SCA"_qs)))];
                } else if (!visti.contains(dipendente) && voce(TipoTabella::Esame, esame) == u"VISITA MEDICA"_qs) {
                    visti.insert(dipendente);
                    programmi.insert(int(v.Intero(u"COD_VIS"_qs)), {*r, mansione});
                }
            }))
            return false;
        if (conProgramma && !programmi.isEmpty()) {
            // VISITE is joined again because the condition built for the visits is reused as it
            // stands. It lets through the programmes of the year's other visits too, which the
            // lookup in `programmi` then drops.
            ComandoSql programma(u"SELECT VIS_PRG_SRV_SAN.COD_VIS, VIS_PRG_SRV_SAN.COD_ESA, VIS_PRG_SRV_SAN.COD_SCA"
                                 " FROM VIS_PRG_SRV_SAN JOIN VISITE ON VISITE.COD_VIS = VIS_PRG_SRV_SAN.COD_VIS"
                                 " AND VISITE.COD_AZI = VIS_PRG_SRV_SAN.COD_AZI WHERE "_qs);
            programma.Accoda(condizione);
            if (!Leggi(db, programma, u"Programmi delle visite"_qs, errori, [&](const Riga &p) {
                    const auto v = programmi.constFind(int(p.Intero(u"COD_VIS"_qs)));
                    if (v == programmi.cend())
                        return;
                    // Two employees of one job role whose chosen visits both plan the same exam at
                    // the same periodicity give one line with count 2.
                    ++righe[v->reparto][v->mansione][riga(int(p.Intero(u"COD_ESA"_qs)), int(p.Intero(u"COD_SCA"_qs)))];
                }))
                return false;
        }
    }

    if (conProtocollo) {
        ComandoSql protocollo(
            u"SELECT COD_REP, COD_MAN, COD_ESA, COD_SCA FROM REP_MAN_PRG_SRV_SAN WHERE COD_AZI = "_qs);
        protocollo.Parametro(azienda);
        // Department 0 stands for all of them, so the restriction is added only for a real code.
        if (reparto != 0)
            protocollo.Testo(u" AND COD_REP = "_qs).Parametro(reparto);
        if (!Leggi(db, protocollo, u"Protocolli dei reparti"_qs, errori, [&](const Riga &p) {
                const int codice = int(p.Intero(u"COD_REP"_qs));
                const auto m = mansioni.find(codice);
                if (m == mansioni.end())
                    return;
                // The name has no leading blanks here, so a job role known both from the protocol
                // and from its employees appears twice, each entry with its own lines. Being in
                // the protocol is enough to be listed, even with no employee.
                const QString mansione = voce(TipoTabella::Mansione, int(p.Intero(u"COD_MAN"_qs)));
                m->insert(mansione);
                // Once each, without a count of its own.
                QHash<QString, int> &linee = righe[codice][mansione];
                const QString testo = riga(int(p.Intero(u"COD_ESA"_qs)), int(p.Intero(u"COD_SCA"_qs)));
                if (!linee.contains(testo))
                    linee.insert(testo, 0);
            }))
            return false;
    }
    // The result is assembled apart from `elenco`, after the last read that can fail.
    QList<RepartoEsami> aggiunti;
    for (int i = 0; i < reparti.Conta(); ++i) {
        const records::TR_Reparto *r = reparti.Elemento(i);
        RepartoEsami esito{r->GetDES_REP(), {}};
        QStringList nomi = mansioni.value(r->GetCOD_REP()).values();
        // The names come out of a set in no fixed order, so they are sorted. The leading blanks
        // put the job roles met through employees ahead of those of the protocol.
        std::sort(nomi.begin(), nomi.end(), PrimaDi);
        const RigheReparto &proprie = righe[r->GetCOD_REP()];
        for (const QString &nome : nomi) {
            MansioneEsami m{nome, {}};
            // A job role without counted rows gets an empty hash here and is still listed, with no
            // lines.
            const QHash<QString, int> linee = proprie.value(nome);
            for (auto l = linee.cbegin(); l != linee.cend(); ++l)
                m.righe.append({l.key(), l.value()});
            std::sort(m.righe.begin(), m.righe.end(),
                      [](const RigaEsameMansione &a, const RigaEsameMansione &b) { return PrimaDi(a.testo, b.testo); });
            esito.mansioni.append(m);
        }
        aggiunti.append(esito);
    }
    elenco.append(aggiunti);
    return true;
}

bool IsClasseValida(const QString &testo)
{
    // The comparison is exact: lower case or surrounding blanks are refused, whereas the numeric
    // parts accept blanks.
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

bool ControllaCodiceMalattia(const QString &identificativo, QString &lista, QString &gruppo, QString &agente,
                             QString &codice, QString &messaggi)
{
    // Messages are appended to those already there, so success is judged by whether the text has
    // grown, not by whether it is empty.
    const qsizetype prima = messaggi.size();
    QString testo = identificativo;
    // Each part up to the next ".", then taken off the text with its ".".
    const auto parte = [&](QString &valore, bool (*valida)(const QString &), const QString &mancante,
                           const QString &errata) {
        // "II.3.12.A5" gives list II, group 3, agent 12 and leaves A5 as the code. Without a "."
        // the part keeps the caller's value and the text stays whole: for "II.3" both group and
        // agent are reported and "3" ends up as the code.
        const qsizetype punto = testo.indexOf(u'.');
        if (punto < 0) {
            messaggi += mancante + u"\r\n"_qs;
        } else {
            valore = testo.left(punto);
            if (!valida(valore))
                messaggi += errata + u"\r\n"_qs;
        }
        // A wrong part is taken off as well, so that the next ones are checked in their own place:
        // "IV.3.12.A5" reports the list alone.
        const qsizetype dove = testo.indexOf(valore + u'.');
        if (dove >= 0)
            testo.remove(dove, valore.size() + 1);
    };
    const QString listaErrata = u"Lista non impostata correttamente. I valori validi sono (I, II, III)"_qs;
    parte(lista, IsClasseValida, listaErrata + u'.', listaErrata);
    const QString gruppoErrato = u"Gruppo non impostato correttamente. I valori validi sono compresi tra 1 e 7."_qs;
    parte(gruppo, IsInteroDa1a7, gruppoErrato, gruppoErrato);
    const QString agenteErrato = u"Agente non impostato correttamente."_qs;
    parte(agente, IsInteroPositivo, agenteErrato, agenteErrato);
    codice = testo;
    if (codice.isEmpty())
        messaggi += u"Codice non impostato correttamente."_qs;
    return messaggi.size() == prima;
}

void EsitoAudit(int punteggio, int codiceDipendente, bool formaBreve, bool formaCompleta, QString &esito,
                core::Database *db)
{
    // The short form wins when both are set, and with neither `esito` keeps its value. A score of
    // 4 is positive for sex code 2 and negative for the others, whose limit is 5.
    if (formaBreve) {
        const int soglia = GetSessoDipendente(codiceDipendente, db) == 2 ? 4 : 5;
        esito = punteggio < soglia ? kNegativo : kPositivo;
    } else if (formaCompleta) {
        // Both limits belong to the lower band: 7 is still negative, 8 to 15 is risky use, and 16
        // starts the last band.
        if (punteggio <= 7)
            esito = kNegativo;
        else if (punteggio <= 15)
            esito = u"\"Consumo a rischio\""_qs;
        else
            esito = u"\"Problemi alcol-correlati\""_qs;
    }
}

// A score of 5 is negative and 6 is already positive, whatever the sex.
void EsitoAuditClinico(int punteggio, QString &esito) { esito = punteggio < 6 ? kNegativo : kPositivo; }

} // namespace vorkan::services::reports
