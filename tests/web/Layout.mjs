// Where a UI element of the game's content lies on the screen, worked out from
// the content's layout as the engine lays it out, so that a test taps a button
// where the screen shows it: the canvas scaler's scale, each rectangle's
// anchors, pivot, anchored position and size delta (the RectTransform rule),
// and the position a ResolutionResolver sets for the screen's class. The
// canvas's y axis points up; the screen's points down.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const Defaults = { anchorMin: [0.5, 0.5], anchorMax: [0.5, 0.5], anchoredPosition: [0, 0], sizeDelta: [100, 100], pivot: [0.5, 0.5] };

// The screen classes by the ratio of the long side to the short side, tested in this order.
const Classes = [
  { name: 'standard', holds: (r) => r >= 1.7 && r < 1.9 },
  { name: 'galaxy', holds: (r) => r >= 1.9 },
  { name: 'galaxyTab', holds: (r) => r >= 1.45 && r < 1.7 },
  { name: 'ipad', holds: (r) => r > 0 && r < 1.45 },
];

function component(object, type) {
  return (object.components || []).find((c) => c.type === type);
}

export class Layout {
  /// The layout of `scene` (a file under content/scenes) on a `width` x `height` screen.
  constructor(contentDir, scene, width, height) {
    this.contentDir = contentDir;
    this.scene = JSON.parse(readFileSync(join(contentDir, 'scenes', `${scene}.json`), 'utf8'));
    this.width = width;
    this.height = height;
    const ratio = Math.max(width, height) / Math.min(width, height);
    this.screenClass = Classes.find((c) => c.holds(ratio)).name;
  }

  /// An object as the scene builds it: a template reference becomes the template's object.
  resolve(object) {
    if (!object.template) return object;
    const template = JSON.parse(readFileSync(join(this.contentDir, 'framework', `${object.template}.json`), 'utf8'));
    return { ...template, ...object, template: undefined };
  }

  child(object, name) {
    const found = (object.children || []).map((c) => this.resolve(c)).find((c) => c.name === name);
    if (!found) throw new Error(`the layout has no ${name} under ${object.name}`);
    return found;
  }

  /// The rectangle's position settings, with what a ResolutionResolver changes for this screen class.
  placement(object) {
    const rect = component(object, 'RectTransform');
    if (!rect) throw new Error(`${object.name} has no RectTransform`);
    const placed = { ...Defaults, ...rect };
    const resolver = component(object, 'ResolutionResolver');
    const info = resolver && resolver[this.screenClass];
    if (info) {
      for (const key of Object.keys(info)) {
        if (key !== 'Pos') throw new Error(`${object.name}: the ${this.screenClass} setting ${key} is not worked out here`);
      }
      placed.anchoredPosition = placed.anchoredPosition.map((v, i) => (info.Pos[i] !== 0 ? info.Pos[i] : v));
    }
    return placed;
  }

  /// The box, in screen pixels from the top-left corner ({ left, top, right,
  /// bottom }), of the element at `path` ("UI/Title/SettingsButton"), its first
  /// part a root object of the scene.
  box(path) {
    const [rootName, ...names] = path.split('/');
    const root = this.scene.objects.map((o) => this.resolve(o)).find((o) => o.name === rootName);
    if (!root) throw new Error(`the scene has no root object ${rootName}`);
    const scaler = component(root, 'CanvasScaler');
    if (!scaler || scaler.uiScaleMode !== 'ScaleWithScreenSize') throw new Error(`${rootName} is not a canvas scaled with the screen`);
    const [refW, refH] = scaler.referenceResolution;
    const match = scaler.matchWidthOrHeight ?? 0;
    const scale = Math.exp((1 - match) * Math.log(this.width / refW) + match * Math.log(this.height / refH));
    // The canvas rectangle in canvas units: its minimum corner and size.
    let min = [0, 0];
    let size = [this.width / scale, this.height / scale];
    let object = root;
    for (const name of names) {
      object = this.child(object, name);
      const p = this.placement(object);
      const own = [0, 1].map((i) => size[i] * (p.anchorMax[i] - p.anchorMin[i]) + p.sizeDelta[i]);
      const pivotAt = [0, 1].map(
        (i) => min[i] + size[i] * (p.anchorMin[i] + (p.anchorMax[i] - p.anchorMin[i]) * p.pivot[i]) + p.anchoredPosition[i],
      );
      min = [0, 1].map((i) => pivotAt[i] - p.pivot[i] * own[i]);
      size = own;
    }
    return {
      left: Math.round(min[0] * scale),
      top: Math.round(this.height - (min[1] + size[1]) * scale),
      right: Math.round((min[0] + size[0]) * scale),
      bottom: Math.round(this.height - min[1] * scale),
    };
  }

  /// The centre of the element at `path`, in screen pixels from the top-left corner.
  centre(path) {
    const { left, top, right, bottom } = this.box(path);
    return { x: (left + right) / 2, y: (top + bottom) / 2 };
  }
}
