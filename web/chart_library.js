// The page's side of the defense chart under the results: it draws, as
// inline SVG, what the program has laid out, and reports the pointer, keys
// and a new width. Where anything goes, what it says and which point a
// position or key reads are the program's.
mergeInto(LibraryManager.library, {
  $TarvelChart: {
    figure: null,   // <figure>: caption, the plot (focusable), the legend, the reading
    plot: null,
    svg: null,
    layers: null,   // <g> for bands, lines, labels, the cursor
    cursor: null,
    reading: null,
    table: null,    // <details> with the intervals' <table>
    rows: null,
    width: 0,
    svgNode: function (tag, kind) {
      var node = document.createElementNS('http://www.w3.org/2000/svg', tag);
      if (kind) node.setAttribute('class', kind);
      return node;
    },
    anchors: ['anchor-start', 'anchor-middle', 'anchor-end'],
    text: function (kind, x, y, anchor, upright, string) {
      var node = TarvelChart.svgNode('text', kind + ' ' + TarvelChart.anchors[anchor]);
      node.setAttribute('x', x);
      node.setAttribute('y', y);
      if (upright) node.setAttribute('transform', 'rotate(-90 ' + x + ' ' + y + ')');
      node.textContent = string;
      return node;
    },
    create: function (dialog) {
      var C = TarvelChart;
      var root = TarvelPage.dialogs[dialog].root;
      C.figure = document.createElement('figure');
      C.figure.className = 'chart';
      C.figure.dataset.chart = 'defense';
      var caption = document.createElement('figcaption');
      caption.id = 'chart-caption';
      C.plot = document.createElement('div');
      C.plot.className = 'chart-plot';
      C.plot.tabIndex = 0;
      C.plot.setAttribute('role', 'slider');
      C.plot.setAttribute('aria-labelledby', caption.id);
      C.svg = C.svgNode('svg');
      C.svg.setAttribute('aria-hidden', 'true');
      C.plot.append(C.svg);
      var legend = document.createElement('p');
      legend.className = 'chart-legend';
      C.reading = document.createElement('p');
      C.reading.className = 'chart-reading';
      C.figure.append(caption, C.plot, legend, C.reading);
      C.table = document.createElement('details');
      C.table.className = 'chart-table';
      var summary = document.createElement('summary');
      var table = document.createElement('table');
      C.rows = document.createElement('tbody');
      table.append(C.rows);
      C.table.append(summary, table);
      root.append(C.figure, C.table);

      var point = function (event) {
        var box = C.svg.getBoundingClientRect();
        _tarvel_web_chart_pointer(event.clientX - box.left, box.width);
      };
      C.plot.addEventListener('pointermove', point);
      C.plot.addEventListener('pointerdown', point);
      // The chart and its table are none of the window's controls: the
      // window's key rules (Enter as its accept command) are not theirs, so
      // Enter opens the table as in any page.
      var keys = function (event) {
        event.stopPropagation();
        if (event.target !== C.plot || event.isComposing || event.altKey || event.ctrlKey || event.metaKey) return;
        var key = stringToNewUTF8(event.key);
        var consumed = _tarvel_web_chart_key(key);
        _free(key);
        if (consumed) event.preventDefault();
      };
      C.figure.addEventListener('keydown', keys);
      C.table.addEventListener('keydown', keys);
      addEventListener('resize', function () {
        if (C.figure.hidden) return;
        var width = C.plot.clientWidth;
        if (width !== C.width) _tarvel_web_chart_resized(width);
      });
    },
  },

  tarvel_chart_open__deps: ['$TarvelChart', '$TarvelPage', '$stringToNewUTF8'],
  tarvel_chart_open: function (dialog, cx, captionPtr, captionLength, summaryPtr, summaryLength, legendPtr,
                              legendLength) {
    var C = TarvelChart;
    if (!C.figure) C.create(dialog);
    C.figure.querySelector('figcaption').textContent = TarvelPage.text(captionPtr, captionLength);
    C.figure.querySelector('.chart-legend').textContent = TarvelPage.text(legendPtr, legendLength);
    C.table.querySelector('summary').textContent = TarvelPage.text(summaryPtr, summaryLength);
    C.figure.style.setProperty('--cx', cx);
    C.table.style.setProperty('--cx', cx);
    C.figure.hidden = false;
    C.table.hidden = false;
    return C.plot.clientWidth;
  },
  tarvel_chart_font_size__deps: ['$TarvelChart'],
  tarvel_chart_font_size: function () { return parseFloat(getComputedStyle(TarvelChart.svg).fontSize); },
  tarvel_chart_close__deps: ['$TarvelChart'],
  tarvel_chart_close: function () {
    TarvelChart.figure.hidden = true;
    TarvelChart.table.hidden = true;
  },

  tarvel_chart_begin__deps: ['$TarvelChart'],
  tarvel_chart_begin: function (width, height) {
    var C = TarvelChart;
    C.width = width;
    C.svg.setAttribute('viewBox', '0 0 ' + width + ' ' + height);
    C.svg.replaceChildren();
    C.layers = {};
    ['bands', 'lines', 'labels', 'cursor'].forEach(function (name) {
      C.layers[name] = C.svgNode('g', 'chart-' + name);
      C.svg.append(C.layers[name]);
    });
    C.cursor = {line: C.svgNode('line', 'cursor'), dot: C.svgNode('circle', 'cursor-dot')};
    C.cursor.dot.setAttribute('r', 4);
    C.layers.cursor.append(C.cursor.line, C.cursor.dot);
    C.rows.replaceChildren();
  },
  tarvel_chart_band__deps: ['$TarvelChart', '$TarvelPage'],
  tarvel_chart_band: function (from, to, left, top, right, bottom, colour, darkColour, rowPtr, rowLength, hasLabel,
                               labelX, labelY, upright, layoutPtr, layoutLength) {
    var C = TarvelChart;
    var band = C.svgNode('g', 'band');
    band.dataset.from = from;
    band.dataset.to = to;
    var rect = C.svgNode('rect');
    rect.setAttribute('x', left);
    rect.setAttribute('y', top);
    rect.setAttribute('width', right - left);
    rect.setAttribute('height', bottom - top);
    // The style sheet picks one for the reader's scheme.
    rect.style.setProperty('--light-fill', UTF8ToString(colour));
    rect.style.setProperty('--dark-fill', UTF8ToString(darkColour));
    var title = C.svgNode('title');
    title.textContent = TarvelPage.text(rowPtr, rowLength);
    band.append(rect, title);
    C.layers.bands.append(band);
    if (hasLabel) {
      var label = C.text('band-label', labelX, labelY, upright ? 0 : 1, upright,
                         TarvelPage.text(layoutPtr, layoutLength));
      label.dataset.band = C.layers.bands.childElementCount - 1;
      C.layers.labels.append(label);
    }
  },
  tarvel_chart_line__deps: ['$TarvelChart'],
  tarvel_chart_line: function (kind, x1, y1, x2, y2) {
    var line = TarvelChart.svgNode('line', UTF8ToString(kind));
    line.setAttribute('x1', x1);
    line.setAttribute('y1', y1);
    line.setAttribute('x2', x2);
    line.setAttribute('y2', y2);
    TarvelChart.layers.lines.append(line);
  },
  tarvel_chart_path__deps: ['$TarvelChart'],
  tarvel_chart_path: function (kind, data) {
    var path = TarvelChart.svgNode('path', UTF8ToString(kind));
    path.setAttribute('d', UTF8ToString(data));
    TarvelChart.layers.lines.append(path);
  },
  tarvel_chart_text__deps: ['$TarvelChart', '$TarvelPage'],
  tarvel_chart_text: function (kind, x, y, anchor, upright, textPtr, textLength) {
    TarvelChart.layers.labels.append(TarvelChart.text(UTF8ToString(kind), x, y, anchor, upright,
                                                      TarvelPage.text(textPtr, textLength)));
  },
  tarvel_chart_row__deps: ['$TarvelChart', '$TarvelPage'],
  tarvel_chart_row: function (textPtr, textLength, current) {
    var row = document.createElement('tr');
    var cell = document.createElement('td');
    // The row's parts, which two blanks separate as on the command line,
    // each kept on one line: a narrow table breaks a row only between them.
    TarvelPage.text(textPtr, textLength).split('  ').forEach(function (part, i) {
      var span = document.createElement('span');
      span.className = 'part';
      span.textContent = part;
      cell.append(i ? '  ' : '', span);
    });
    row.append(cell);
    if (current) row.setAttribute('aria-current', 'true');
    TarvelChart.rows.append(row);
  },
  tarvel_chart_end__deps: ['$TarvelChart'],
  tarvel_chart_end: function (first, last) {
    TarvelChart.plot.setAttribute('aria-valuemin', first);
    TarvelChart.plot.setAttribute('aria-valuemax', last);
  },

  tarvel_chart_read__deps: ['$TarvelChart', '$TarvelPage'],
  tarvel_chart_read: function (defense, x, top, bottom, hasY, y, textPtr, textLength) {
    var C = TarvelChart;
    var text = TarvelPage.text(textPtr, textLength);
    C.cursor.line.setAttribute('x1', x);
    C.cursor.line.setAttribute('x2', x);
    C.cursor.line.setAttribute('y1', top);
    C.cursor.line.setAttribute('y2', bottom);
    C.cursor.dot.setAttribute('cx', x);
    C.cursor.dot.setAttribute('cy', y);
    C.cursor.dot.classList.toggle('undefined', !hasY);
    C.plot.setAttribute('aria-valuenow', defense);
    C.plot.setAttribute('aria-valuetext', text);
    C.reading.textContent = text;
  },
});
