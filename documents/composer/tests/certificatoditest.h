#pragma once

// The archive of the composer's tests: visit 120 (15/03/2025) of Sara Pinna, a woman of
// 16, of company 7 "Officine Sarde Srl", department 4 on site 2, job role "MAGAZZINIERE",
// judged "Idoneo con prescrizioni" and signed by Rossi Anna (a woman); two risks (noise
// with its value, manual handling), benzene, gloves and ear protectors, and a programme
// of the medical visit, an audiometry done on 10/03/2024 and a spirometry never done.
// Visit 110 (10/03/2024) is its visit of comparison. The owner is "Studio Medico
// Deidda" of Oristano; today is 2 June 2025; the images folder is made empty.

#include "core/base/codici.h"
#include "core/base/listavalori.h"
#include "core/base/orologio.h"
#include "core/files/cartelle.h"
#include "documents/composer/contestocomposizione.h"
#include "records/employee_visit/visita.h"
#include "records/settings/personalizzazioni.h"
#include "tests/support/cartelladati.h"
#include "tests/support/databasetemporaneo.h"
#include "tests/support/installazionediprova.h"
#include "tests/support/personalizzazionicaricate.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace vorkan::test {

// The statement that adds a code-table entry.
inline QString VoceTabella(int id, core::TipoTabella tipo, int codice, const QString &descrizione)
{
    return u"INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (%1, '%2', %3, '%4', 'S');\n"_qs
        .arg(id)
        .arg(core::NomeTipoTabella(tipo).replace(u"'"_qs, u"''"_qs))
        .arg(codice)
        .arg(descrizione);
}

inline QString VociCertificatoDiTest()
{
    using core::TipoTabella;
    const auto voce = VoceTabella;
    return voce(9101, TipoTabella::Sesso, 1, u"Maschio"_qs) + voce(9102, TipoTabella::Sesso, 2, u"Femmina"_qs)
        + voce(9110, TipoTabella::Esame, 1, u"VISITA MEDICA"_qs) + voce(9111, TipoTabella::Esame, 2, u"SPIROMETRIA"_qs)
        + voce(9112, TipoTabella::Esame, 3, u"AUDIOMETRIA"_qs) + voce(9120, TipoTabella::Scadenza, 1, u"ANNUALE"_qs)
        + voce(9121, TipoTabella::Scadenza, 2, u"BIENNALE"_qs)
        + voce(9130, TipoTabella::Mansione, 1, u"MAGAZZINIERE"_qs)
        + voce(9131, TipoTabella::Mansione, 2, u"CARRELLISTA"_qs)
        + voce(9140, TipoTabella::RischioDipendente, 7, u"Rumore"_qs)
        + voce(9141, TipoTabella::RischioDipendente, 8, u"Movimentazione manuale dei carichi"_qs)
        + voce(9142, TipoTabella::RischioDipendente, 9, u"Videoterminali"_qs)
        + voce(9150, TipoTabella::UnitaMisuraRischi, 9, u"dB(A)"_qs)
        + voce(9151, TipoTabella::UnitaMisuraRischi, 10, u"ppm"_qs)
        + voce(9160, TipoTabella::MezzoProtezione, 1, u"Guanti"_qs)
        + voce(9161, TipoTabella::MezzoProtezione, 2, u"Otoprotettori"_qs)
        + voce(9170, TipoTabella::Idoneita, 10, u"Idoneo con prescrizioni"_qs)
        + voce(9180, TipoTabella::TipoLavoro, 1, u"Tempo indeterminato"_qs)
        + voce(9190, TipoTabella::Risultati, 1, u"Nella norma"_qs);
}

inline const QString kArchivioCertificato = uR"SQL(
INSERT INTO AZIENDE (COD_AZI, NOM_AZI, IND_LEG, CAP_LEG, COM_LEG, PRO_LEG, PAR_IVA)
  VALUES (7, 'Officine Sarde Srl', 'Via Roma 10', '09170', 'Oristano', 'OR', '01234567890');
INSERT INTO AZ_STABILIMENTI (COD_STA, COD_AZI, DES_STA, COM_STA, PRO_STA, IND_STA)
  VALUES (2, 7, 'Stabilimento principale', 'Santa Giusta', 'OR', 'Zona industriale 5');
INSERT INTO REPARTI (COD_REP, DES_REP, COD_AZI, COD_STA) VALUES (4, 'Magazzino', 7, 2);
INSERT INTO DIPENDENTI (COD_DIP, NOM_DIP, COGNOME, NOME, COD_REP, SESSO, COM_NAS, PRO_NAS, DAT_NAS, COD_AZI, COD_FIS)
  VALUES (50, 'Pinna Sara', 'Pinna', 'Sara', 4, 2, 'Nuoro', 'NU', '04/05/2008', 7, 'PNNSRA08D45F979X');
INSERT INTO DIP_STORICO (COD_DIP, COD_AZI, DAT_STO, MANSION, TIP_LAV) VALUES (50, 7, '01/01/2024', 1, 1);
INSERT INTO DOTTORI (NOM_DOT, SESSO) VALUES ('Rossi Anna', 'F');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, TIP_VIS, TIP_PER, COD_MAN, COD_SCA, IDONEIT,
                    NOT_IDO_NEW, DAT_ESP_IDO, FIRMA, VAL_CON, DAT_TID, TIP_TID)
  VALUES (120, 7, 50, 1, '03/15/2025', 2, 1, 1, 1, 10, ' evitare sollevamenti oltre 15 kg ', '03/15/2025',
          'Rossi Anna', 'Nessun provvedimento', '03/17/2025', 'PEC');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, TIP_VIS, TIP_PER, COD_MAN, COD_SCA, IDONEIT, FIRMA)
  VALUES (110, 7, 50, 1, '03/10/2024', 1, 1, 1, 1, 10, 'Rossi Anna');
INSERT INTO VISITE (COD_VIS, COD_AZI, COD_DIP, COD_ESA, DAT_VIS, COD_SCA, COD_RIS, VAL_RIS)
  VALUES (111, 7, 50, 3, '03/10/2024', 1, 1, 'nella norma');
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, UMI_RIS, VAL_RIS, VAL_TEM) VALUES (120, 7, 7, 9, '85', 220);
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (120, 7, 8);
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS, UMI_RIS, VAL_RIS) VALUES (110, 7, 7, 9, '80');
INSERT INTO VIS_RISCHI (COD_VIS, COD_AZI, COD_RIS) VALUES (110, 7, 9);
INSERT INTO CANCEROGENI (COD_SOS, DESCRIZ, CAS) VALUES (5, 'Benzene', '71-43-2');
INSERT INTO VIS_CANCEROGENI (COD_VIS, COD_AZI, COD_SOS, TIP_SOS, UMI_RIS, VAL_RIS) VALUES (120, 7, 5, 1, 10, '2');
INSERT INTO VIS_PROTEZIONI (COD_VIS, COD_AZI, COD_PRO) VALUES (120, 7, 1);
INSERT INTO VIS_PROTEZIONI (COD_VIS, COD_AZI, COD_PRO) VALUES (120, 7, 2);
INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA) VALUES (120, 7, 1, 1);
INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA) VALUES (120, 7, 3, 1);
INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA) VALUES (120, 7, 2, 2);
INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA) VALUES (110, 7, 1, 1);
INSERT INTO VIS_PRG_SRV_SAN (COD_VIS, COD_AZI, COD_ESA, COD_SCA) VALUES (110, 7, 3, 2);
)SQL"_qs;

// The archive above on a copy of the template, the owner's settings file, the settings
// row loaded as at start, and a fixed day.
class ArchivioComposizione : public ProvaSuArchivio
{
protected:
    void SetUp() override
    {
        t.Esegui(VociCertificatoDiTest());
        t.Esegui(kArchivioCertificato);
        ScriviTitolare();
        QDir().mkpath(core::GetCartellaImmagini());
        core::ImpostaOrologio(QDateTime(QDate(2025, 6, 2), QTime(9, 0)));
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    }
    void TearDown() override
    {
        test::SvuotaPersonalizzazioni();
        core::ImpostaOrologio({});
    }
    // The settings file with the owner and these options (name, "true"/"false") and texts.
    void ScriviTitolare(const QList<std::pair<QString, QString>> &opzioni = {},
                        const QList<std::pair<QString, QString>> &confronti = {})
    {
        QString extra = u"<Titolare><Nome>"_qs + nomeTitolare.toHtmlEscaped()
                        + u"</Nome><Qualifica>Medicina del lavoro</Qualifica>"
                          "<SecondaRiga>Specialista in medicina del lavoro</SecondaRiga><Indirizzo>Via Eleonora 1"
                          "</Indirizzo><IndirizzoStudio>Piazza Mannu 3</IndirizzoStudio><Cap>09170</Cap>"
                          "<Comune>Oristano</Comune><Provincia>OR</Provincia>"
                          "<CodiceFiscale>DDDMRA70A01G113X</CodiceFiscale><PartitaIva>09876543210</PartitaIva>"
                          "</Titolare>"_qs;
        extra += u"<Opzioni>"_qs;
        for (const auto &[nome, valore] : opzioni)
            extra += u'<' + nome + u'>' + valore + u"</"_qs + nome + u'>';
        extra += u"</Opzioni><Confronti>"_qs;
        for (const auto &[nome, testo] : confronti)
            extra += u'<' + nome + u'>' + testo + u"</"_qs + nome + u'>';
        extra += u"</Confronti>"_qs + altreImpostazioni;
        installazione.ImpostaRoot(installazione.Cartella() + u"root/"_qs, {}, extra);
    }
    // A practice setting written and the start's copy read again.
    void Imposta(const QString &colonna, bool valore)
    {
        t.Esegui(u"UPDATE PERSONALIZZAZIONI SET %1 = '%2'"_qs.arg(colonna, valore ? u"S"_qs : u"N"_qs));
        test::ImpostaPersonalizzazioni(records::CaricaPersonalizzazioni(db()));
    }
    std::unique_ptr<records::TR_Visita> Visita(int codice = 120)
    {
        core::TFiltroVisita filtro;
        filtro.SetCodice(codice);
        records::TRL_Visita visite(db());
        EXPECT_TRUE(visite.Carica(filtro, {}, false, true)) << codice;
        auto righe = visite.Rilascia();
        return std::unique_ptr<records::TR_Visita>(static_cast<records::TR_Visita *>(righe.front().release()));
    }
    std::unique_ptr<documents::ContestoComposizione> Contesto()
    {
        return std::make_unique<documents::ContestoComposizione>(db());
    }
    // A bookmark list of a visit (visit, place-of-issue option, list, context) on a fresh
    // visit and context.
    using ListaVisita = void (*)(records::TR_Visita &, bool, core::ListaValori &, documents::ContestoComposizione &);
    core::ListaValori PopolaVisita(ListaVisita lista, bool comuneDottore = false, int visita = 120)
    {
        core::ListaValori l;
        auto v = Visita(visita);
        auto contesto = Contesto();
        lista(*v, comuneDottore, l, *contesto);
        return l;
    }
    // Rows removed in turn (each case keeps the removals before it), and the keys that
    // must then read empty (or "..."): the list keeps every key of the full one.
    struct RecordMancante {
        const char *caso;
        QString elimina;
        QStringList vuote;
    };
    template<class F> void ControllaRecordMancanti(F popola, const QList<RecordMancante> &casi)
    {
        const QStringList chiavi = Chiavi(popola());
        for (const RecordMancante &c : casi) {
            t.Esegui(c.elimina);
            const core::ListaValori l = popola();
            EXPECT_EQ(Chiavi(l), chiavi) << c.caso;
            for (const QString &k : c.vuote)
                EXPECT_TRUE(l.Valore(k).isEmpty() || l.Valore(k) == u"..."_qs) << c.caso << " " << k.toStdString();
        }
    }
    // A file of one byte, for a picture that must exist.
    static void ScriviFile(const QString &file)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << file.toStdString();
        f.write("x");
    }
    // The keys of the list in order.
    static QStringList Chiavi(const core::ListaValori &lista)
    {
        QStringList chiavi;
        for (const auto &riga : lista)
            chiavi.append(riga.nome);
        return chiavi;
    }
    // A golden file of the test data as lines.
    static QStringList Attese(const QString &nome)
    {
        QFile f(vorkan::test::CartellaDati() + u'/' + nome);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
        return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // The lines with each CR LF written as the four characters \r\n and the images
    // folder as "<immagini>/"; a lone CR or LF inside a value fails.
    static QStringList Righe(const core::ListaValori &lista)
    {
        QStringList righe;
        for (QString riga : lista.Righe()) {
            riga.replace(u"\r\n"_qs, u"\\r\\n"_qs).replace(core::GetCartellaImmagini(), u"<immagini>/"_qs);
            EXPECT_FALSE(riga.contains(u'\r') || riga.contains(u'\n')) << riga.toStdString();
            righe.append(riga);
        }
        return righe;
    }
    // The golden file's lines; with VORKAN_RISCRIVI_ATTESE set the file is written instead,
    // for a person to review before it is kept.
    static void ConfrontaAttese(const QString &nome, const QStringList &righe)
    {
        if (qEnvironmentVariableIsSet("VORKAN_RISCRIVI_ATTESE")) {
            QFile f(vorkan::test::CartellaDati() + u'/' + nome);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write((righe.join(u'\n') + u'\n').toUtf8());
            return;
        }
        EXPECT_EQ(righe, Attese(nome)) << nome.toStdString() << ":\n" << righe.join(u'\n').toStdString();
    }

    InstallazioneDiProva installazione;
    // The owner's name in the settings file; some installations print otherwise by it.
    QString nomeTitolare = u"Studio Medico Deidda"_qs;
    // Further elements of the settings file (set before SetUp).
    QString altreImpostazioni;
};

} // namespace vorkan::test
