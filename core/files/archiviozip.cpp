#include "core/files/archiviozip.h"

#include <QFile>

namespace vorkan::core {

QString ErroreZip(int codice)
{
    zip_error_t e;
    zip_error_init_with_code(&e, codice);
    const QString testo = QString::fromUtf8(zip_error_strerror(&e));
    zip_error_fini(&e);
    return testo;
}

Zip ApriZip(const QString &file, int modo, QString &errore)
{
    int codice = 0;
    zip_t *z = zip_open(QFile::encodeName(file).constData(), modo, &codice);
    if (!z)
        errore = ErroreZip(codice);
    return Zip(z);
}

Esito LeggiVociZip(const QString &file, QList<VoceZip> &voci)
{
    voci.clear();
    const auto fallito = [&](const QString &motivo) {
        voci.clear();
        return Esito::fallito(u"Il file "_qs + file + u" non è un archivio valido: "_qs + motivo);
    };
    QString errore;
    const Zip z = ApriZip(file, ZIP_RDONLY, errore);
    if (!z)
        return fallito(errore);
    const zip_int64_t n = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        if (zip_stat_index(z.get(), zip_uint64_t(i), 0, &st) != 0)
            return fallito(QString::fromUtf8(zip_strerror(z.get())));
        const QString nome = QString::fromUtf8(st.name);
        if (nome.endsWith(u'/'))
            continue;
        if (st.size > (zip_uint64_t(1) << 31))
            return fallito(u"voce troppo grande ("_qs + nome + u")"_qs);
        zip_file_t *f = zip_fopen_index(z.get(), zip_uint64_t(i), 0);
        if (!f)
            return fallito(QString::fromUtf8(zip_strerror(z.get())));
        QByteArray dati(qsizetype(st.size), Qt::Uninitialized);
        const zip_int64_t letti = zip_fread(f, dati.data(), st.size);
        zip_fclose(f);
        if (letti != zip_int64_t(st.size))
            return fallito(u"voce illeggibile ("_qs + nome + u")"_qs);
        voci.append({nome, std::move(dati)});
    }
    return Esito::riuscito();
}

Esito ScriviVociZip(const QString &file, const QList<VoceZip> &voci, bool primaNonCompressa, int livello)
{
    const auto fallito = [&](const QString &motivo) {
        return Esito::fallito(u"Impossibile scrivere il file "_qs + file + u": "_qs + motivo);
    };
    // libzip removes an archive closed without entries.
    if (voci.isEmpty())
        return fallito(u"nessun contenuto."_qs);
    QString errore;
    Zip z = ApriZip(file, ZIP_CREATE | ZIP_TRUNCATE, errore);
    if (!z)
        return fallito(errore);
    for (qsizetype i = 0; i < voci.size(); ++i) {
        // The buffers live in voci until zip_close has written them.
        zip_source_t *s = zip_source_buffer(z.get(), voci[i].dati.constData(), zip_uint64_t(voci[i].dati.size()), 0);
        if (!s)
            return fallito(QString::fromUtf8(zip_strerror(z.get())));
        const zip_int64_t indice
            = zip_file_add(z.get(), voci[i].nome.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (indice < 0) {
            zip_source_free(s);
            return fallito(QString::fromUtf8(zip_strerror(z.get())));
        }
        if (i == 0 && primaNonCompressa)
            zip_set_file_compression(z.get(), zip_uint64_t(indice), ZIP_CM_STORE, 0);
        else if (livello > 0)
            zip_set_file_compression(z.get(), zip_uint64_t(indice), ZIP_CM_DEFLATE, zip_uint32_t(livello));
    }
    if (zip_close(z.get()) != 0)
        return fallito(QString::fromUtf8(zip_strerror(z.get())));
    (void)z.release();
    return Esito::riuscito();
}

} // namespace vorkan::core
