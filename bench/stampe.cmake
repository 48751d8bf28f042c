# The company's batch prints: the certificate batch's fill, merge and one PDF conversion
# against copying the template and converting a document of the same page count, and the
# exam batch's PDF reports converted in one LibreOffice run against one run per report.
vorkan_benchmark(stampemultiple LINK vorkan_bench_support vorkan_documents_output_stampe vorkan_documents_output_office)
