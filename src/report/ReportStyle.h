#pragma once

// The report's style sheet: the page on the screen and on A4 paper, the tables, and the look
// of the charts' parts by their classes.
inline constexpr const char* kReportStyle = R"(
body{font-family:"Liberation Sans",Arial,Helvetica,sans-serif;font-size:14px;color:#111;
background:#fff;max-width:680px;margin:24px auto;padding:0 12px;line-height:1.4}
h1{font-size:22px;margin:0 0 4px}
h2{font-size:17px;margin:28px 0 8px;border-bottom:1px solid #999}
p{margin:6px 0}
.made{color:#444}
table{border-collapse:collapse;margin:8px 0;width:100%}
th,td{padding:2px 6px;text-align:left;vertical-align:top;border-bottom:1px solid #ddd}
th{font-weight:bold;background:#f0f0f0}
td.n,th.n{text-align:right;white-space:nowrap}
table.facts th{background:none;font-weight:normal;color:#444;width:40%}
figure{margin:8px 0}
figcaption{color:#444;font-size:12px}
svg{max-width:100%;height:auto;display:block}
svg .axis{stroke:#000;stroke-width:1}
svg .grid{stroke:#e4e4e4;stroke-width:1}
svg .label{font-family:"Liberation Sans",Arial,sans-serif;font-size:11px;fill:#000;stroke:none}
svg .bar{fill:#008000;stroke:none}
svg .wear{stroke:#800080;stroke-width:2;fill:none}
svg rect.wear,svg circle.wear{fill:#800080}
svg .measured{fill:#d07000;stroke:none}
svg .estimate{stroke:#0000c0;stroke-width:1.5;fill:none}
svg rect.estimate,svg circle.estimate{fill:#0000c0}
svg .left{stroke:#808080;stroke-width:1.5;stroke-dasharray:4 3;fill:none}
svg rect.left{fill:#808080;stroke:none}
svg .charge{stroke:#008000;stroke-width:1;fill:none}
svg rect.charge,svg circle.charge{fill:#008000}
svg .series0{stroke:#0000c0;stroke-width:1.5;fill:none}
svg .series1{stroke:#c00000;stroke-width:1.5;fill:none}
svg .series2{stroke:#008000;stroke-width:1.5;fill:none}
svg .series3{stroke:#800080;stroke-width:1.5;fill:none}
svg rect.series0,svg circle.series0{fill:#0000c0}
svg rect.series1,svg circle.series1{fill:#c00000}
svg rect.series2,svg circle.series2{fill:#008000}
svg rect.series3,svg circle.series3{fill:#800080}
footer{margin-top:32px;color:#666;font-size:12px}
@page{size:A4;margin:15mm}
@media print{body{max-width:none;margin:0;padding:0;font-size:11pt}
section{break-inside:avoid}h2{break-after:avoid}tr{break-inside:avoid}}
)";
